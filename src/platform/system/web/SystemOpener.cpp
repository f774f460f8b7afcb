#include "platform/system/SystemOpener.h"

#include <emscripten.h>

#include "platform/system/Log.h"

// A new tab that cannot reach back into the game's page (noopener). With
// noopener the browser hands back no window, so a pop-up blocker's refusal
// cannot be seen here; a click just before (every link in the game is one)
// is what browsers let through.
namespace platform {

bool SystemOpener::Open(const std::string& url) {
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    Log::Info("Application: opened {} in a new tab", url);
    return true;
}

}  // namespace platform
