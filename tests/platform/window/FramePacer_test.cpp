#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Frames that take `work` seconds each, at 60 Hz: how long the loop waits
// before each one, and when each one starts.
double RunFrames(FramePacer& pacer, int frames, double work, double start = 0) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now += pacer.WaitBefore(now);
        now += work;
    }
    return now - start;
}
}  // namespace

TEST(FramePacer, QuickFramesKeepToTheRateWithoutDrift) {
    FramePacer pacer(60);
    // 600 frames of 1 ms each take ten seconds, not 600 ms.
    EXPECT_NEAR(RunFrames(pacer, 600, 0.001), 599.0 / 60 + 0.001, 1e-9);
}

TEST(FramePacer, ALateFrameRestartsTheGridInsteadOfBursting) {
    FramePacer pacer(60);
    RunFrames(pacer, 10, 0.001);
    double now = 10.0 / 60 + 0.5;  // one frame took half a second
    EXPECT_EQ(pacer.WaitBefore(now), 0);
    // The next one waits a whole period again: no catching up at full speed.
    EXPECT_NEAR(pacer.WaitBefore(now + 0.001), 1.0 / 60 - 0.001, 1e-9);
}

TEST(FramePacer, NoCapNeverWaits) {
    FramePacer pacer(0);
    EXPECT_EQ(RunFrames(pacer, 100, 0.0), 0);
}

TEST(FramePacer, RateComesFromTheLimitThenTheDisplay) {
    struct Case {
        int limit;
        bool vsync;
        int refresh;
        double rate;
    };
    const Case cases[] = {
        {FramePacer::kNoLimit, true, 144, 144},  // vsync: the display's rate
        {FramePacer::kNoLimit, true, 0, 60},     // a display that does not say
        {FramePacer::kNoLimit, false, 144, 60},  // vsync off
        {30, true, 144, 30},                     // the option wins
        {0, false, 60, 0},                       // 0: no cap
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::ChooseRate(c.limit, c.vsync, c.refresh), c.rate)
            << c.limit << " " << c.vsync << " " << c.refresh;
}
