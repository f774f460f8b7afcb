// The local notification schedule file, loaded the way a new start loads it.

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "platform/sdk/local/LocalNotificationStore.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        QuietLog();
        return FuzzScratchFolder("notes");
    }();
    std::ofstream(folder / LocalNotificationStore::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    LocalNotificationStore store(folder);
    for (const auto& p : store.Pending()) (void)p.notification.deliveryTime.Ticks();
    (void)store.Channels();
    return 0;
}
