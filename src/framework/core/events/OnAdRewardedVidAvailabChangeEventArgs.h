// A rewarded video became available, or stopped being.
#pragma once

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnAdRewardedVidAvailabChangeEventArgs : EventArgs {
    OnAdRewardedVidAvailabChangeEventArgs() = default;
    explicit OnAdRewardedVidAvailabChangeEventArgs(bool availability_) : availability(availability_) {}

    bool availability = false;
};

}  // namespace Halvorn::Core::Events
