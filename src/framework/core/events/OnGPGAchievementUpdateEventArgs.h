// Progress reported for an incremental achievement, in percent.
#pragma once
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnGPGAchievementUpdateEventArgs : EventArgs {
    OnGPGAchievementUpdateEventArgs() = default;
    OnGPGAchievementUpdateEventArgs(std::string achievementID_, double achievementProgress_)
        : achievementID(std::move(achievementID_)), achievementProgress(achievementProgress_) {}

    std::string achievementID;
    double achievementProgress = 0;
};

}  // namespace Halvorn::Core::Events
