// The record of downloaded media ("downloaded_assets.json"): one entry per
// file written, so that files can be reused for a week and deleted after.
#pragma once
#include <vector>

#include "framework/crosspromotion/CPAssetCacheData.h"
#include "framework/crosspromotion/JsonMember.h"

namespace Halvorn::Core::CrossPromotion {

struct AssetsCache {
    std::vector<CPAssetCacheData> cache;
};

void to_json(Json& j, const AssetsCache& a);
void from_json(const Json& j, AssetsCache& a);

}  // namespace Halvorn::Core::CrossPromotion
