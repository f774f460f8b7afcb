/*
 * Sleeps the calling thread between frames; the other two calls have no work to do natively.
 */
#include "platform/system/HostLoop.h"

#include <chrono>
#include <thread>

namespace platform {

namespace HostLoop {
void Breathe() {}

void WaitForNextFrame(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Exit(int code) { return code; }
}  // namespace HostLoop

}  // namespace platform
