// What a daily quest counts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class QuestType : std::int32_t {
    PlayGames = 0,
    PlayGamesWithHero = 1,
    PlayNormal = 2,
    PlayBattle = 3,
    KillAnyEnemyAnyHero = 4,
    DestroyProps = 5,
};

std::string ToString(QuestType v);
std::optional<QuestType> ParseQuestType(std::string_view name);
