// Mutes the game while a full-screen ad is on screen: the ad brings its own
// sound, and music under it is what players complain about. The volume is
// given back only when the ad closes.
#pragma once
#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Utilities {

class DisableSoundOnAd {
public:
    // Registers the four bus listeners (once per process, before the first scene).
    static void Init();
    static void DisableSound(const Events::EventArgs* args);
    static void EnableSound(const Events::EventArgs* args);

    static float previousVolume() { return previousVolume_; }

private:
    static inline float previousVolume_ = 1;
};

}  // namespace Halvorn::Core::Utilities
