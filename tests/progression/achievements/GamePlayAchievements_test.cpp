#include "progression/achievements/GamePlayAchievements.h"

#include <set>

#include "game/EnumValues.h"
#include "platform/sdk/local/gameservices/ServiceConsole.h"
#include "progression/ProgressionFixture.h"

using namespace platform;

namespace {
using GamePlayAchievementsTest = ProgressionFixture;

TEST_F(GamePlayAchievementsTest, RowsThatDoNotReadAreLeftOutAndTheRestStay) {
    const auto table = GamePlayAchievements::Parse(R"({
      "achievements": [
        {"comment": "Eat 5 Rats", "achievementType": "KillEnemiesOfType", "enemyType": "Rat",
         "targetCount": 5, "googleID": "a1", "iosID": "i1"},
        {"achievementType": "Jump", "targetCount": 5, "googleID": "a2"},
        {"achievementType": "MapPlayedWithAnyHero", "map": "Moon", "targetCount": 1, "googleID": "a3"},
        {"achievementType": "MapPlayedWithAnyHero", "map": "Town", "targetCount": 1.5, "googleID": "a4"},
        {"achievementType": "MapPlayedWithAnyHero", "map": "Town", "targetCount": 1},
        {"achievementType": "MapPlayedWithAnyHero", "map": "Town", "targetCount": 1, "googleID": 7},
        {"achievementType": "TotalGamesPlayedWithHero", "heroType": "Fat_Zombie", "targetCount": 3,
         "googleID": "a5"}
      ],
      "leaderboards": [{"heroType": "Boy", "googleID": "b1"}, {"heroType": "Nobody", "googleID": "b2"}]
    })");
    ASSERT_EQ(table.achievements.size(), 2u);
    EXPECT_EQ(table.achievements[0].enemyType, DinoType::Rat);
    EXPECT_EQ(table.achievements[0].comment, "Eat 5 Rats");
    EXPECT_EQ(table.achievements[0].storeID(), "a1");
    EXPECT_EQ(table.achievements[1].heroType, DinoType::Fat_Zombie);
    ASSERT_EQ(table.leaderboards.size(), 1u);
    EXPECT_EQ(table.leaderboards[0].heroType, DinoType::Boy);
    EXPECT_TRUE(Logged("achievements[1] left out"));
    EXPECT_TRUE(GamePlayAchievements::Parse("not json").achievements.empty());
}

// The shipped content: every bot type, hero and map has its rows, one board
// per hero, and the service's console knows every id.
TEST_F(GamePlayAchievementsTest, ShippedTableCoversTheGameAndTheConsoleKnowsIt) {
    const auto table = GamePlayAchievements::LoadDefault();
    const auto console = ServiceConsole::LoadDefault();
    std::set<std::string> consoleIds, ids;
    for (const auto& e : console.achievements) consoleIds.insert(e.id);
    for (const auto& e : console.leaderboards) consoleIds.insert(e.id);

    std::set<DinoType> bots, heroes, boards;
    std::set<Map> maps;
    for (const auto& a : table.achievements) {
        EXPECT_TRUE(ids.insert(a.googleID).second) << "duplicate id " << a.googleID;
        EXPECT_TRUE(consoleIds.count(a.googleID)) << a.googleID;
        EXPECT_FALSE(a.comment.empty());
        EXPECT_GT(a.targetCount, 0);
        if (a.achievementType == AchievementType::KillEnemiesOfType) bots.insert(a.enemyType);
        if (a.achievementType == AchievementType::TotalGamesPlayedWithHero) heroes.insert(a.heroType);
        if (a.achievementType == AchievementType::MapPlayedWithAnyHero) maps.insert(a.map);
    }
    for (const auto& b : table.leaderboards) {
        EXPECT_TRUE(consoleIds.count(b.googleID)) << b.googleID;
        boards.insert(b.heroType);
    }
    EXPECT_EQ(bots.size(), 10u) << "the ten bot types";
    EXPECT_EQ(heroes.size(), EnumValues::heroes.size());
    EXPECT_EQ(boards.size(), EnumValues::heroes.size());
    EXPECT_EQ(maps.size(), 4u);
    EXPECT_EQ(console.achievements.size(), table.achievements.size());
}
}  // namespace
