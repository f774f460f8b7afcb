// A settings asset's JSON, as a file or as a remote configuration value:
// applied over the built-in values, then written and read back.
#include "FuzzInput.h"
#include "framework/fire/settings/GameSettings.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    Halvorn::Fire::Settings::GameSettings settings;
    if (settings.DeserialiseJson(AsText(data, size))) {
        const std::string written = settings.GetJson();
        Halvorn::Fire::Settings::GameSettings again;
        if (!again.DeserialiseJson(written) || again.GetJson() != written) __builtin_trap();
    }
    return 0;
}
