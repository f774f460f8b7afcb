/*
 * Looks up an achievement by its store id and returns the player's count with the target, or
 * nothing when the id is unknown or the achievement's type has no count here.
 */
#include "app/menu/AchievementProgress.h"

#include "progression/achievements/GamePlayAchievements.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

std::optional<AchievementsScreen::Progress> AchievementProgress::Of(std::string_view achievementId) {
    // Loaded on the first call and kept for later ones.
    static const GamePlayAchievements table = GamePlayAchievements::LoadDefault();
    using C = GamePlayDataCollector;
    for (const auto& row : table.achievements) {
        if (row.storeID() != achievementId) continue;
        int count = 0;
        switch (row.achievementType) {
            case AchievementType::KillEnemiesOfType:
                count = C::GetEnemiesKilledByType(row.enemyType);
                break;
            case AchievementType::TotalGamesPlayedWithHero:
                // A hero without a record leaves the count at 0.
                if (const auto* record = C::gamePlayData().playerData.Find(row.heroType))
                    count = record->gamesPlayedOnAnyMapAndAnyMode;
                break;
            case AchievementType::MapPlayedWithAnyHero:
                count = C::GetMapPlayedCountByMapType(row.map);
                break;
            default:
                return std::nullopt;
        }
        // The count is not capped, so it can exceed the target.
        return AchievementsScreen::Progress{count, row.targetCount};
    }
    return std::nullopt;
}
