// Achievements unlocked and leaderboard scores posted, as the analytics
// service's own events. Listens to the game-services facade from its first
// frame until it is destroyed.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace Halvorn::Fire::InGameAnalytics {

class GPGAnalytics : public platform::Component {
public:
    static void OnAchievementUnlocked(const std::string& achievementId);
    static void OnLeaderboardUpdate(const std::string& leaderboardId, std::int64_t score);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AchievementUnlocked(const std::string& id) { OnAchievementUnlocked(id); }
    void LeaderboardUpdate(const std::string& id, std::int64_t score) { OnLeaderboardUpdate(id, score); }
    bool subscribed_ = false;
};

}  // namespace Halvorn::Fire::InGameAnalytics
