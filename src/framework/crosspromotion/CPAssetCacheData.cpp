#include "framework/crosspromotion/CPAssetCacheData.h"

#include <stdexcept>

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

void to_json(Json& j, const CPAssetCacheData& d) {
    j = Json{{"path", d.path}, {"expirationDateTime", d.expirationDateTime.ToRoundTripString()}};
}

void from_json(const Json& j, CPAssetCacheData& d) {
    RequireObject(j, "a media record entry");
    ReadMember(j, "path", d.path);
    std::string when;
    ReadMember(j, "expirationDateTime", when);
    if (when.empty()) return;
    const auto parsed = DateTime::ParseRoundTrip(when);
    if (!parsed) throw std::runtime_error("expirationDateTime is not a date: " + when);
    d.expirationDateTime = *parsed;
}

}  // namespace Halvorn::Core::CrossPromotion
