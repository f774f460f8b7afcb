// The authored achievements and leaderboards of the game: what each row
// checks, its threshold and its ids on the game service. The rows are content,
// read from the text asset "achievements/GamePlayAchievements".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameEnums.h"
#include "progression/achievements/AchievementType.h"
#include "progression/achievements/GameServicesIds.h"

class GamePlayAchievements {
public:
    static constexpr std::string_view kResource = "achievements/GamePlayAchievements";

    struct Achievement {
        std::string comment;  // the achievement's name, passed along with the unlock
        AchievementType achievementType = AchievementType::None;
        DinoType enemyType = DinoType::None;
        DinoType heroType = DinoType::None;
        Map map = Map::None;
        GameMode gameMode = GameMode::None;
        std::int32_t targetCount = 0;
        std::string googleID;
        std::string iosID;

        const std::string& storeID() const { return googleID; }
    };
    struct Leaderboard {
        DinoType heroType = DinoType::None;
        std::string googleID;
        std::string iosID;

        const std::string& storeID() const { return googleID; }
    };

    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;

    // Rows that do not read (an unknown type or name, no id) are logged and
    // left out; the rest stay.
    static GamePlayAchievements Parse(std::string_view json);
    static GamePlayAchievements LoadDefault();
    // Every achievement's ids, in table order (the first-login re-send's list).
    std::vector<GameServicesIds> AllIds() const;
};
