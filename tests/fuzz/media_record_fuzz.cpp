// The record of downloaded media (downloaded_assets.json): read, then written
// and read back to the same entries.
#include "CrossPromotionRecord.h"
#include "FuzzInput.h"
#include "framework/crosspromotion/AssetsCache.h"

using namespace platform;

using namespace Halvorn::Core::CrossPromotion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = ReadRecord<AssetsCache>(AsText(data, size));
    if (!read) return 0;
    const AssetsCache& record = *read;
    AssetsCache again;
    from_json(Json(record), again);
    if (again.cache.size() != record.cache.size()) __builtin_trap();
    for (std::size_t i = 0; i < record.cache.size(); ++i)
        if (again.cache[i].path != record.cache[i].path ||
            again.cache[i].expirationDateTime.Ticks() != record.cache[i].expirationDateTime.Ticks())
            __builtin_trap();
    return 0;
}
