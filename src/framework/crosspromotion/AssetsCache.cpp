#include "framework/crosspromotion/AssetsCache.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

void to_json(Json& j, const AssetsCache& a) { j = Json{{"cache", a.cache}}; }

void from_json(const Json& j, AssetsCache& a) {
    RequireObject(j, "the media record");
    ReadMember(j, "cache", a.cache);
}

}  // namespace Halvorn::Core::CrossPromotion
