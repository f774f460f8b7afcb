// The figures of the --stats overlay: CPU time per frame (the engine's frame
// and our drawing, before the wait for the display), the frame-to-frame time,
// draw calls, instances and live objects, smoothed over the last frames.
#pragma once
#include <cstddef>

namespace platform {

struct FrameStats {
    double cpuMs = 0;
    double frameMs = 0;
    int drawCalls = 0;
    int instances = 0;
    std::size_t triangles = 0;
    std::size_t objects = 0;

    // Exponential smoothing: steady enough to read, quick to follow a change.
    static double Smooth(double current, double sample) {
        return current == 0 ? sample : current * 0.9 + sample * 0.1;
    }
};

}  // namespace platform
