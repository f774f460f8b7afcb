// An achievement the game-services platform confirmed as unlocked.
#pragma once
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnGPGAchievementUnlockEventArgs : EventArgs {
    OnGPGAchievementUnlockEventArgs() = default;
    explicit OnGPGAchievementUnlockEventArgs(std::string achievementID_)
        : achievementID(std::move(achievementID_)) {}

    std::string achievementID;
};

}  // namespace Halvorn::Core::Events
