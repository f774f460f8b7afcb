#include "progression/quests/QuestType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 6> kNames{"PlayGames",  "PlayGamesWithHero",   "PlayNormal",
                                                 "PlayBattle", "KillAnyEnemyAnyHero", "DestroyProps"};
}

std::string ToString(QuestType v) {
    const auto i = static_cast<std::size_t>(v);
    if (static_cast<int>(v) >= 0 && i < kNames.size()) return std::string(kNames[i]);
    return std::to_string(static_cast<int>(v));
}

std::optional<QuestType> ParseQuestType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<QuestType>(i);
    return std::nullopt;
}
