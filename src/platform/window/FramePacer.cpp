/*
 * Turns a rate into a period and hands out waits against a deadline that moves on one period per
 * call.
 */
#include "platform/window/FramePacer.h"

namespace platform {

void FramePacer::SetRate(double fps) {
    period_ = fps > 0 ? 1.0 / fps : 0;
    started_ = false;
}

double FramePacer::WaitBefore(double now) {
    if (period_ <= 0) return 0;
    // At 60 fps a frame 10 ms late waits nothing and keeps the grid; one 20 ms late restarts it at
    // `now`.
    if (!started_ || now > next_ + period_) {
        started_ = true;
        next_ = now;
    }
    const double wait = next_ > now ? next_ - now : 0;
    next_ += period_;
    return wait;
}

double FramePacer::ChooseRate(int fpsLimit, bool vsync, int refreshRate) {
    if (fpsLimit != kNoLimit) return fpsLimit;
    if (vsync && refreshRate > 0) return refreshRate;
    return kDefaultRate;
}

}  // namespace platform
