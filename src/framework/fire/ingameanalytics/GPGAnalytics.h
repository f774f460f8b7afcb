// Achievements unlocked and leaderboard scores posted, as the service's
// events. The two handlers take the game-services facade's OnAchievementUnlocked
// and OnLeaderboardUpdate signals; the facade is not in the build yet, so for
// now its callers hand results to them directly.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace Halvorn::Fire::InGameAnalytics {

class GPGAnalytics : public Component {
public:
    static void OnAchievementUnlocked(const std::string& achievementId);
    static void OnLeaderboardUpdate(const std::string& leaderboardId, std::int64_t score);
};

}  // namespace Halvorn::Fire::InGameAnalytics
