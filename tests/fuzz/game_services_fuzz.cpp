// The local game service's files: its behaviour (gameservices.json in the
// data folder) and its console of achievements and leaderboards, read from
// the same bytes.
#include "FuzzInput.h"
#include "platform/sdk/local/gameservices/LocalServiceSettings.h"
#include "platform/sdk/local/gameservices/ServiceConsole.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    const auto text = AsText(data, size);
    const auto settings = LocalServiceSettings::Parse(text);
    if (settings.latencyMs < 0 || settings.latencyMs > 10000 || settings.playerName.empty()) __builtin_trap();
    (void)ServiceConsole::Parse(text);
    return 0;
}
