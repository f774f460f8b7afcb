// Reading and writing the cross-promotion records as JSON files. Errors (a
// file that is not JSON, members of the wrong type, a file that cannot be
// written) are thrown as std::runtime_error; the callers decide what survives.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/crosspromotion/JsonMember.h"

namespace Halvorn::Core::CrossPromotion {

class Utils {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    // Nothing when there is no file at path.
    template <typename T>
    static std::optional<T> LoadJsonFile(const std::filesystem::path& path) {
        const auto text = ReadFile(path);
        if (!text) return std::nullopt;
        return DeserializeJson<T>(*text);
    }

    // Pretty-printed; the old file is replaced only once the new one is complete.
    template <typename T>
    static void SaveJsonFile(const std::filesystem::path& path, const T& data) {
        WriteFile(path, Json(data).dump(2));
    }

    template <typename T>
    static T DeserializeJson(std::string_view fileContents) {
        T record{};
        try {
            from_json(Json::parse(fileContents), record);
        } catch (const Json::exception& e) {
            throw std::runtime_error(e.what());
        }
        return record;
    }

    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Halvorn::Core::CrossPromotion
