#include "progression/achievements/AchievementType.h"

std::optional<AchievementType> ParseAchievementType(std::string_view name) {
    if (name == "None") return AchievementType::None;
    if (name == "KillEnemiesOfType") return AchievementType::KillEnemiesOfType;
    if (name == "TotalGamesPlayedWithHero") return AchievementType::TotalGamesPlayedWithHero;
    if (name == "MapPlayedWithAnyHero") return AchievementType::MapPlayedWithAnyHero;
    return std::nullopt;
}
