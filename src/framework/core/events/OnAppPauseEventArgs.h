// True when the app goes to the background, false when it comes back.
#pragma once

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnAppPauseEventArgs : EventArgs {
    OnAppPauseEventArgs() = default;
    explicit OnAppPauseEventArgs(bool nowPaused_) : nowPaused(nowPaused_) {}

    bool nowPaused = false;
};

}  // namespace Halvorn::Core::Events
