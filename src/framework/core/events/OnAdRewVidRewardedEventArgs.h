// Whether a rewarded video ended with its reward (false when the show failed).
#pragma once

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnAdRewVidRewardedEventArgs : EventArgs {
    OnAdRewVidRewardedEventArgs() = default;
    explicit OnAdRewVidRewardedEventArgs(bool reward_) : reward(reward_) {}

    bool reward = false;
};

}  // namespace Halvorn::Core::Events
