// Input scripts and recordings (--input-script): hand-written or recorded
// on another machine, so read as untrusted text.
#include <string>

#include "FuzzInput.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    ScriptedInput script;
    InputScript::Settings settings;
    std::string error;
    if (!InputScript::Load(AsText(data, size), script, settings, error) && error.empty()) __builtin_trap();
    return 0;
}
