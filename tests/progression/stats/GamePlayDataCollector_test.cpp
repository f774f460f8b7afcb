#include "progression/stats/GamePlayDataCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/EnemyData.h"
#include "progression/ProgressionFixture.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/DataPrefs.h"
#include "progression/stats/GamePlayDataText.h"

using namespace platform;

namespace {
using C = GamePlayDataCollector;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    return out;
}

std::string Stored() { return PlayerPrefs::GetString(C::kPrefsKey); }

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
    return s;
}

class GamePlayDataCollectorTest : public ProgressionFixture {
protected:
    // Two Rats and one Car eaten as Drinker in one classic match on City.
    static void PlayExampleMatch() {
        C::EnemyKilled(DinoType::Drinker, DinoType::Rat);
        C::EnemyKilled(DinoType::Drinker, DinoType::Rat);
        C::ObjectsDestroyed(DinoType::Drinker, ObjectType::Car);
        C::AddPlayedGameCounter(DinoType::Drinker, 0, 0);
    }
};

TEST_F(GamePlayDataCollectorTest, FreshInstallAnswersZeroAndSavesTwelveBlocks) {
    EXPECT_EQ(C::GetEnemiesKilledAnyTypeAnyHero(), 0);
    EXPECT_EQ(C::GetGamesPlayedAnyTypeAnyHero(), 0);
    EXPECT_EQ(C::GetPropsDestroyed(ObjectType::Car), 0);
    EXPECT_EQ(C::GetGameModePlayed(GameMode::normal), 0);
    EXPECT_EQ(C::GetMapPlayedCountByMapType(Map::City), 0);

    C::AddPlayedGameCounter(DinoType::Gunner, 2, 1);
    C::Save();
    const auto lines = Lines(Stored());
    std::vector<std::string> heroes, maps;
    for (const auto& l : lines) {
        if (l.rfind("HeroType;", 0) == 0) heroes.push_back(l);
        if (l.rfind("MapPlayed;", 0) == 0) maps.push_back(l);
    }
    const std::vector<std::string> order{"HeroType;0", "HeroType;1", "HeroType;2",  "HeroType;3",
                                         "HeroType;4", "HeroType;5", "HeroType;6",  "HeroType;7",
                                         "HeroType;8", "HeroType;9", "HeroType;10", "HeroType;-1"};
    EXPECT_EQ(heroes, order);
    EXPECT_EQ(maps, std::vector<std::string>{"MapPlayed;2;1;1"});
    // Each block: hero, 12 bot types, total, 5 prop kinds, total, games, empty line.
    EXPECT_EQ(lines.size(), 12u * 22u + 1u);
}

TEST_F(GamePlayDataCollectorTest, WritesTheExampleBlock) {
    PlayExampleMatch();
    C::Save();
    const auto lines = Lines(Stored());
    const std::vector<std::string> block(lines.begin(), lines.begin() + 23);
    const std::vector<std::string> expected{
        "HeroType;0",
        "EnemiesKilledByType;0;0",
        "EnemiesKilledByType;1;0",
        "EnemiesKilledByType;2;0",
        "EnemiesKilledByType;3;0",
        "EnemiesKilledByType;4;0",
        "EnemiesKilledByType;5;0",
        "EnemiesKilledByType;6;2",
        "EnemiesKilledByType;7;0",
        "EnemiesKilledByType;8;0",
        "EnemiesKilledByType;9;0",
        "EnemiesKilledByType;10;0",
        "EnemiesKilledByType;-1;0",
        "TotalEnemiesKilledByThisHero;2",
        "ObjectsDestroyed;0;0",
        "ObjectsDestroyed;1;1",
        "ObjectsDestroyed;2;0",
        "ObjectsDestroyed;3;0",
        "ObjectsDestroyed;-1;0",
        "TotalObjectsDestroyed;1",
        "GamesPlayedOnAnyMapAndAnyMode;1",
        "MapPlayed;0;0;1",
        "",
    };
    EXPECT_EQ(block, expected);
    EXPECT_EQ(lines[23], "HeroType;1");
}

TEST_F(GamePlayDataCollectorTest, RoundTripsAndLoadsCrLfAndCrTheSame) {
    PlayExampleMatch();
    C::EnemyKilled(DinoType::Boy, DinoType::None);
    C::AddPlayedGameCounter(DinoType::Boy, 3, 1);
    C::AddPlayedGameCounter(DinoType::Boy, 1, 0);
    const std::string text = GamePlayDataText::Write(C::gamePlayData());

    for (const std::string ending : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(ending == "\n" ? "LF" : ending == "\r" ? "CR" : "CR LF");
        C::ResetStore();
        PlayerPrefs::SetString(C::kPrefsKey, Replace(text, "\n", ending));
        C::Load();
        EXPECT_EQ(GamePlayDataText::Write(C::gamePlayData()), text);
        EXPECT_FALSE(Logged("statistics"));
    }
    // Loading sets, never adds: a second load changes nothing.
    C::Load();
    EXPECT_EQ(GamePlayDataText::Write(C::gamePlayData()), text);
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Rat), 2);
}

TEST_F(GamePlayDataCollectorTest, LoadWithoutKeyKeepsTheStore) {
    C::EnemyKilled(DinoType::Rat, DinoType::Mask);
    C::Load();
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Mask), 1);
}

TEST_F(GamePlayDataCollectorTest, ValuesTheTextDoesNotMentionKeepTheirValue) {
    C::EnemyKilled(DinoType::Rat, DinoType::Mask);
    PlayerPrefs::SetString(C::kPrefsKey, "HeroType;0\nTotalObjectsDestroyed;7\n");
    C::Load();
    EXPECT_EQ(C::gamePlayData().playerData.Find(DinoType::Drinker)->totalObjectsDestroyed, 7);
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Mask), 1);
}

// A bad line ends the load: what came before stays, what comes after is not read.
struct BadLine {
    const char* name;
    const char* line;
    const char* where = "line 3";
};
inline void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }
class GamePlayDataBadLine : public GamePlayDataCollectorTest,
                            public ::testing::WithParamInterface<BadLine> {};

TEST_P(GamePlayDataBadLine, EndsTheLoadKeepingEarlierLines) {
    PlayerPrefs::SetString(C::kPrefsKey, std::string("HeroType;1\nTotalEnemiesKilledByThisHero;5\n") +
                                             GetParam().line +
                                             "\nHeroType;2\nTotalEnemiesKilledByThisHero;9\n");
    C::Load();
    const auto& pd = C::gamePlayData().playerData;
    EXPECT_EQ(pd.Find(DinoType::Fat_Zombie)->totalEnemiesKilledByThisHero, 5);
    EXPECT_EQ(pd.Find(DinoType::Gunner)->totalEnemiesKilledByThisHero, 0);
    EXPECT_TRUE(Logged(GetParam().where));
}

INSTANTIATE_TEST_SUITE_P(Lines, GamePlayDataBadLine,
                         ::testing::Values(BadLine{"NotANumber", "TotalObjectsDestroyed;abc"},
                                           BadLine{"Fraction", "GamesPlayedOnAnyMapAndAnyMode;1.5"},
                                           BadLine{"PastInt32", "TotalObjectsDestroyed;2147483648"},
                                           BadLine{"TooFewFields", "EnemiesKilledByType;3"},
                                           BadLine{"EmptyField", "MapPlayed;0;;4"},
                                           BadLine{"MissingRecord", "HeroType;42\nTotalObjectsDestroyed;1",
                                                   "line 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayDataCollectorTest, UnknownNumbersMakeEntriesThatTheSumsDoNotVisit) {
    PlayerPrefs::SetString(C::kPrefsKey,
                           "EnemiesKilledByType;4;3\n"  // before any HeroType: hero None
                           "MapPlayed;7;1;2\n"          // a map the store did not know
                           "HeroType;42\n"
                           "EnemiesKilledByType;1;5\n"  // creates hero 42's record
                           "TotalEnemiesKilledByThisHero;5\n");
    C::Load();
    const auto& pd = C::gamePlayData().playerData;
    EXPECT_EQ(*pd.Find(DinoType::None)->enemiesKilledByType.Find(DinoType::Medic), 3);
    EXPECT_EQ(*pd.Find(DinoType::None)->mapData.Find(static_cast<Map>(7))->Find(GameMode::battle), 2);
    ASSERT_NE(pd.Find(static_cast<DinoType>(42)), nullptr);
    EXPECT_EQ(pd.Find(static_cast<DinoType>(42))->totalEnemiesKilledByThisHero, 5);
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Fat_Zombie), 0);
    EXPECT_EQ(C::GetEnemiesKilledAnyTypeAnyHero(), 3);
    EXPECT_EQ(C::GetGameModePlayed(GameMode::battle), 0);  // map 7 is outside the enumeration
    EXPECT_FALSE(Logged("statistics"));
}

TEST_F(GamePlayDataCollectorTest, SumsAgreeWithTheTotals) {
    const std::vector<std::pair<DinoType, DinoType>> kills{{DinoType::Drinker, DinoType::Rat},
                                                           {DinoType::Rat, DinoType::Rat},
                                                           {DinoType::Boy, DinoType::Medic},
                                                           {DinoType::Boy, DinoType::Drinker},
                                                           {DinoType::Medic, DinoType::Rat}};
    for (auto [hero, bot] : kills) C::EnemyKilled(hero, bot);
    C::ObjectsDestroyed(DinoType::Rat, ObjectType::Car);
    C::ObjectsDestroyed(DinoType::Boy, ObjectType::Car);
    C::ObjectsDestroyed(DinoType::Boy, ObjectType::People);
    C::AddPlayedGameCounter(DinoType::Rat, 0, 0);
    C::AddPlayedGameCounter(DinoType::Boy, 0, 1);
    C::AddPlayedGameCounter(DinoType::Boy, 3, 1);

    std::int32_t totals = 0;
    for (const auto& [hero, d] : C::gamePlayData().playerData) totals += d.totalEnemiesKilledByThisHero;
    EXPECT_EQ(C::GetEnemiesKilledAnyTypeAnyHero(), 5);
    EXPECT_EQ(totals, 5);
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Rat), 3);
    EXPECT_EQ(C::GetPropsDestroyed(ObjectType::Car), 2);
    EXPECT_EQ(C::GetGamesPlayedAnyTypeAnyHero(), 3);
    EXPECT_EQ(C::GetGameModePlayed(GameMode::battle), 2);
    EXPECT_EQ(C::GetGameModePlayed(GameMode::normal), 1);
    EXPECT_EQ(C::GetMapPlayedCountByMapType(Map::City), 2);
    EXPECT_EQ(C::GetMapPlayedCountByMapType(Map::Town), 1);
}

std::vector<int> gamesSeen;
void OnGames(std::int32_t n) { gamesSeen.push_back(n); }

TEST_F(GamePlayDataCollectorTest, CountingAMatchRaisesTheHerosNewGamesCount) {
    gamesSeen.clear();
    const auto cb = Delegate<std::int32_t>::Bind<&OnGames>();
    C::onGamesPlayedOnAnyMapAndAnyMode.Add(cb);
    C::AddPlayedGameCounter(DinoType::Rat, 0, 0);
    C::AddPlayedGameCounter(DinoType::Rat, 1, 0);
    C::AddPlayedGameCounter(DinoType::Boy, 1, 0);
    C::onGamesPlayedOnAnyMapAndAnyMode.Remove(cb);
    EXPECT_EQ(gamesSeen, (std::vector<int>{1, 2, 1}));
}

TEST_F(GamePlayDataCollectorTest, EnablingTheCollectorReloadsTheStoredText) {
    C::EnemyKilled(DinoType::Drinker, DinoType::Rat);
    C::Save();
    C::EnemyKilled(DinoType::Drinker, DinoType::Rat);  // eaten in a match left before its end
    auto* go = GameObject::Create("Statistics");
    go->AddComponent<GamePlayDataCollector>();
    EXPECT_EQ(C::GetEnemiesKilledByType(DinoType::Rat), 1);
    EXPECT_TRUE(go->persistent());
}

TEST_F(GamePlayDataCollectorTest, EatenBotCountsForTheSelectedHero) {
    PlayerPrefs::SetString("Dinosaur", "Medic");  // no selector alive: the stored choice
    auto* bot = GameObject::Create("enemy3");
    bot->AddComponent<EnemyData>()->dinoType = DinoType::Rat;
    bot->SendMessage("SomethingElse");
    bot->SendMessage("YouAreEaten");
    bot->SendMessage("YouAreEaten");
    EXPECT_EQ(PlayerPrefs::GetInt("DinoEaten_Rat"), 2);
    EXPECT_EQ(*C::gamePlayData().playerData.Find(DinoType::Medic)->enemiesKilledByType.Find(DinoType::Rat),
              2);
    EXPECT_EQ(C::GetEnemiesKilledAnyTypeAnyHero(), 2);

    DataPrefs::ObjectEaten(ObjectType::CityProp);
    EXPECT_EQ(PlayerPrefs::GetInt("ObjectEaten_CityProp"), 1);
}
}  // namespace
