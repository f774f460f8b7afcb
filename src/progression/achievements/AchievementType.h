// Which statistic an authored achievement row is checked against.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

enum class AchievementType : std::int32_t {
    None = 0,
    KillEnemiesOfType = 1,
    TotalGamesPlayedWithHero = 2,
    MapPlayedWithAnyHero = 3,
};

std::optional<AchievementType> ParseAchievementType(std::string_view name);
