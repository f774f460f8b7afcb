// A score posted to a leaderboard. The platform reports whole numbers; the
// record keeps them as a double, the form every listener reads.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnGPGLeaderboardUpdateEventArgs : EventArgs {
    OnGPGLeaderboardUpdateEventArgs() = default;
    OnGPGLeaderboardUpdateEventArgs(std::string leaderboardID_, std::int64_t leaderboardValue_)
        : leaderboardID(std::move(leaderboardID_)),
          leaderboardValue(static_cast<double>(leaderboardValue_)) {}

    std::string leaderboardID;
    double leaderboardValue = 0;
};

}  // namespace Halvorn::Core::Events
