#include "platform/system/HostLoop.h"

#include <emscripten.h>

#include <cmath>

namespace platform {

namespace HostLoop {
namespace {
// Long enough that the yields (a timer each, a few milliseconds) cost a
// headless match little; short enough that the page stays responsive and its
// console lines go out as they come.
constexpr double kHoldMs = 50.0;
double lastYield = 0;

// Returns to the browser's event loop and comes back on a timer (Asyncify):
// never on an animation frame, which a hidden or headless tab may not run.
void Yield(double ms) {
    emscripten_sleep(static_cast<unsigned>(std::lround(ms > 0 ? ms : 0)));
    lastYield = emscripten_get_now();
}
}  // namespace

void Breathe() {
    if (emscripten_get_now() - lastYield >= kHoldMs) Yield(0);
}

void WaitForNextFrame(double seconds) { Yield(seconds * 1000.0); }

// A main() resumed by Asyncify returns to nobody who would end the runtime,
// so the page's exit (its last save, the exit code it reports) comes from here.
int Exit(int code) {
    emscripten_force_exit(code);
    return code;
}
}  // namespace HostLoop

}  // namespace platform
