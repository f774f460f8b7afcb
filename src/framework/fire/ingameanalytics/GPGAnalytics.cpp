#include "framework/fire/ingameanalytics/GPGAnalytics.h"

#include "framework/fire/ingameanalytics/QueuedEvent.h"
#include "framework/gameservices/GameServices.h"
#include "platform/sdk/fire/AnalyticsNames.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

using Halvorn::PlayGamesServices::GameServices;

void GPGAnalytics::Start() {
    GameServices::OnAchievementUnlocked.Add(
        Delegate<const std::string&>::Bind<&GPGAnalytics::AchievementUnlocked>(this));
    GameServices::OnLeaderboardUpdate.Add(
        Delegate<const std::string&, std::int64_t>::Bind<&GPGAnalytics::LeaderboardUpdate>(this));
    subscribed_ = true;
}

void GPGAnalytics::OnDestroy() {
    if (!subscribed_) return;
    GameServices::OnAchievementUnlocked.Remove(
        Delegate<const std::string&>::Bind<&GPGAnalytics::AchievementUnlocked>(this));
    GameServices::OnLeaderboardUpdate.Remove(
        Delegate<const std::string&, std::int64_t>::Bind<&GPGAnalytics::LeaderboardUpdate>(this));
}

void GPGAnalytics::OnAchievementUnlocked(const std::string& achievementId) {
    QueuedEvent::Log(std::string(AnalyticsNames::EventUnlockAchievement),
                     {{std::string(AnalyticsNames::ParameterAchievementId), achievementId}});
}

void GPGAnalytics::OnLeaderboardUpdate(const std::string&, std::int64_t score) {
    // The leaderboard id stays out: the service's post-score event has no slot for it.
    QueuedEvent::Log(std::string(AnalyticsNames::EventPostScore),
                     {{std::string(AnalyticsNames::ParameterScore), score}});
}

}  // namespace Halvorn::Fire::InGameAnalytics
