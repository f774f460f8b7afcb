// The per-build configuration record.
#include "FuzzInput.h"
#include "framework/core/config/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    (void)Halvorn::Core::GameConfig::Parse(AsText(data, size));
    return 0;
}
