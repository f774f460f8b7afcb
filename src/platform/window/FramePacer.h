// Holds the window's frames to a rate. Vsync alone is not a cap: with it off,
// or on a display that never waits (Xvfb, some remote desktops), the loop
// would draw as fast as the CPU allows, and a menu would burn every core.
// Frames keep to a grid of deadlines, so short sleeps do not add up to a slower
// rate; a frame later than one period starts the grid again instead of
// running a burst of frames to catch up.
#pragma once

namespace platform {

class FramePacer {
public:
    // `fps` <= 0: no cap.
    explicit FramePacer(double fps = 0) { SetRate(fps); }
    void SetRate(double fps);
    double period() const { return period_; }

    // Called as a frame is about to start at time `now` (seconds, any steady
    // clock): how long to wait first.
    double WaitBefore(double now);

    // What the window caps at: the --fps-limit when given (0 turns the cap
    // off), else the display's rate while vsync is on and that rate is
    // known, else kDefaultRate.
    static double ChooseRate(int fpsLimit, bool vsync, int refreshRate);
    static constexpr int kDefaultRate = 60;
    static constexpr int kNoLimit = -1;  // no --fps-limit given

private:
    double period_ = 0;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace platform
