// One downloaded media file and the moment it stops being valid.
#pragma once
#include <string>

#include "framework/crosspromotion/JsonMember.h"
#include "platform/system/DateTime.h"

namespace Halvorn::Core::CrossPromotion {

struct CPAssetCacheData {
    CPAssetCacheData() = default;
    CPAssetCacheData(std::string path, platform::DateTime expirationDateTime)
        : path(std::move(path)), expirationDateTime(expirationDateTime) {}

    std::string path;  // absolute, inside the persistent data folder
    platform::DateTime expirationDateTime{0, platform::DateTimeKind::Local};
};

// The date is written in the round-trip form with the local offset.
void to_json(Json& j, const CPAssetCacheData& d);
void from_json(const Json& j, CPAssetCacheData& d);

}  // namespace Halvorn::Core::CrossPromotion
