// The ear of the scene (on the main camera) and the master volume of all
// sound, 0..1. Muting around full-screen ads works on this volume.
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    static float volume() { return volume_; }
    static void setVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
    static bool pause() { return pause_; }
    static void setPause(bool p) { pause_ = p; }
    static void Reset() {
        volume_ = 1;
        pause_ = false;
    }

private:
    static inline float volume_ = 1;
    static inline bool pause_ = false;
};

}  // namespace platform
