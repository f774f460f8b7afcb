#include "framework/fire/ingameanalytics/GPGAnalytics.h"

#include "framework/fire/ingameanalytics/QueuedEvent.h"
#include "platform/sdk/fire/AnalyticsNames.h"

namespace Halvorn::Fire::InGameAnalytics {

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
