// The game's own counts towards each achievement, for the service's
// achievements screen: the same statistics and thresholds the achievements
// controller checks.
#pragma once
#include <optional>
#include <string_view>

#include "platform/sdk/local/gameservices/AchievementsScreen.h"

class AchievementProgress {
public:
    static std::optional<platform::AchievementsScreen::Progress> Of(std::string_view achievementId);
};
