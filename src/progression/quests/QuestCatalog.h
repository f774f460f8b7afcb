// The authored quest definitions: the fixed lists of the first three days of
// play and the pool later days draw from. Kept in assets/quests/DailyQuests.json:
//
//   { "firstDayQuests": [ {"type": "PlayGames", "needed": 2, "reward": 150}, ... ],
//     "secondDayQuests": [...], "thirdDayQuests": [...],
//     "dailyQuests": [ {"type": "DestroyProps", "prop": "Car", "needed": 10, "reward": 300},
//                      {"type": "PlayGamesWithHero", "hero": "Rat", "needed": 2, "reward": 300}, ... ] }
//
// A quest that does not read (unknown type, hero or prop, a missing number)
// is left out with a log line; the rest of the list stays.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/quests/DailyQuest.h"

class QuestCatalog {
public:
    static constexpr std::string_view kResource = "quests/DailyQuests";
    using List = std::vector<std::shared_ptr<DailyQuest>>;

    List firstDayQuests, secondDayQuests, thirdDayQuests, dailyQuests;

    // Fresh objects every call: each manager owns its own quests.
    static QuestCatalog Parse(std::string_view json);
    // Empty lists, with a log line, when the asset is missing or unreadable.
    static QuestCatalog LoadDefault();
};
