#include "framework/crosspromotion/Advertisement.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Halvorn::Core::CrossPromotion {

namespace {
constexpr std::array<std::string_view, 4> kFormatNames{"Icon", "Interstitial", "Banner", "LargeBanner"};
}

void to_json(Json& j, const Advertisement& a) {
    const auto index = static_cast<std::size_t>(a.format);
    j = Json{{"format", index < kFormatNames.size() ? kFormatNames[index] : kFormatNames[0]},
             {"gameName", a.gameName}};
}

void from_json(const Json& j, Advertisement& a) {
    RequireObject(j, "an advertisement");
    if (const auto it = j.find("format"); it != j.end() && !it->is_null()) {
        if (it->is_string()) {
            const std::string name = it->get<std::string>();
            std::size_t i = 0;
            while (i < kFormatNames.size() && kFormatNames[i] != name) ++i;
            if (i == kFormatNames.size()) throw std::runtime_error("unknown advertisement format " + name);
            a.format = static_cast<Advertisement::Format>(i);
        } else {
            std::int32_t value = 0;
            ReadMember(j, "format", value);
            if (value < 0 || value >= static_cast<std::int32_t>(kFormatNames.size()))
                throw std::runtime_error("unknown advertisement format");
            a.format = static_cast<Advertisement::Format>(value);
        }
    }
    ReadMember(j, "gameName", a.gameName);
}

}  // namespace Halvorn::Core::CrossPromotion
