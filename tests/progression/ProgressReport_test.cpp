#include "progression/ProgressReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/system/Application.h"
#include "platform/system/ScratchDir.h"
#include "progression/EnemyData.h"
#include "progression/ProgressionFixture.h"
#include "progression/ProgressionServices.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/quests/DailyQuestsManager.h"
#include "progression/stats/DataPrefs.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

namespace {
using C = GamePlayDataCollector;

// Two runs of the game on one data folder, each a few matches long.
class ProgressReportTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        PinClock(2024, 9, 2, 9, 1);
    }

    void StartRun() {
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        ProgressionServices::CreatePersistent();
        Step();
    }
    void QuitRun() {
        PlayerPrefs::Close();
        Engine::Get().Shutdown();
        C::ResetStore();
    }
    // One match: the player eats two bots and three props, scores 120.
    void PlayMatch(GameMode mode) {
        GameObject* bot = GameObject::Create("enemy1");
        bot->AddComponent<EnemyData>()->dinoType = DinoType::Gunner;
        bot->SendMessage("YouAreEaten");
        bot->SendMessage("YouAreEaten");
        for (int i = 0; i < 3; ++i) {
            DataPrefs::ObjectEaten(ObjectType::Car);
            C::ObjectsDestroyed(CharacterSelector::CurrentHero(), ObjectType::Car);
        }
        CurrencyController::Instance()->EarnPoints(120);  // the end-of-match score
        C::AddPlayedGameCounter(CharacterSelector::CurrentHero(), 1, static_cast<int>(mode));
        C::Save();
        GameObject::Destroy(bot);
        Step();
    }
    static nlohmann::json Report() { return nlohmann::json::parse(ProgressReport::ToJson()); }

    ScratchDir dir;
};

TEST_F(ProgressReportTest, ASecondRunContinuesTheWalletStatisticsAndQuests) {
    StartRun();
    for (int i = 0; i < 3; ++i) PlayMatch(GameMode::normal);
    QuitRun();

    StartRun();
    EXPECT_EQ(CurrencyController::Instance()->playerPoints(), 360);
    for (int i = 0; i < 3; ++i) PlayMatch(GameMode::battle);
    QuitRun();

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    const auto r = Report();
    EXPECT_EQ(r["wallet"], 720);
    EXPECT_EQ(r["lifetimeEarned"], 720);
    EXPECT_EQ(r["selectedHero"], "Drinker");
    EXPECT_EQ(r["unlockedHeroes"], nlohmann::json::array({"Drinker"}));
    EXPECT_EQ(r["unlockedSkins"]["Rat"], nlohmann::json::array({0, 4}));
    const auto& s = r["statistics"];
    EXPECT_EQ(s["gamesPlayed"], 6);
    EXPECT_EQ(s["enemiesEaten"], 12);
    EXPECT_EQ(s["enemiesEatenByType"]["Gunner"], 12);
    EXPECT_EQ(s["propsEaten"], 18);
    EXPECT_EQ(s["gamesByMode"]["battle"], 3);
    EXPECT_EQ(s["gamesByMap"]["SciFi"], 6);
    EXPECT_FALSE(s.contains("loadError"));
    EXPECT_EQ(PlayerPrefs::GetInt("DinoEaten_Gunner"), 12);

    const auto& q = r["dailyQuests"];
    EXPECT_TRUE(q["upToDate"]);
    EXPECT_EQ(q["dayOfPlay"], 0);
    ASSERT_EQ(q["quests"].size(), 5u);
    EXPECT_EQ(q["quests"][0]["text"], "Play 2/2 games");
    EXPECT_EQ(q["quests"][0]["canClaim"], true);
    EXPECT_EQ(q["quests"][4]["text"], "Play 1/1 games on Battle Royale Mode");
}

TEST_F(ProgressReportTest, AnEmptyFolderReportsAFreshInstall) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    const auto r = Report();
    EXPECT_EQ(r["wallet"], 0);
    EXPECT_EQ(r["selectedHero"], "Drinker");
    EXPECT_EQ(r["statistics"]["gamesPlayed"], 0);
    EXPECT_EQ(r["dailyQuests"]["upToDate"], false);
    EXPECT_TRUE(r["dailyQuests"]["quests"].empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Drinker"));  // reporting changes nothing
}
}  // namespace

namespace {
class ProgressReportServicesTest : public ProgressionFixture {
protected:
    void TearDown() override {
        Application::SetPersistentDataPath({});
        ProgressionFixture::TearDown();
    }
    ScratchDir dir;
};

// The game services' books of the data folder, in the game's table order:
// unlocked achievements with their names, boards that have a score.
TEST_F(ProgressReportServicesTest, ShowsWhatTheServiceBooksHold) {
    Application::SetPersistentDataPath(dir.path());
    auto empty = nlohmann::json::parse(ProgressReport::ToJson())["gameServices"];
    EXPECT_TRUE(empty["signedInAs"].is_null());
    EXPECT_TRUE(empty["achievements"].empty());
    EXPECT_EQ(empty["achievementsTotal"], 50);
    {
        auto book = GameServicesBook::Open(dir / GameServicesBook::kFileName);
        book->SignIn("Ada", 1'700'000'000);
        book->RecordProgress("achievement_play_1_on_town", 100, 1'700'000'100);
        book->RecordProgress("achievement_eat_5_rat", 100, 1'700'000'200);
        book->RecordProgress("achievement_eat_50_rat", 40, 1'700'000'200);
        book->RecordScore("leaderboard_matches_as_medic", 1, 1'700'000'300);
        book->RecordScore("leaderboard_matches_as_medic", 3, 1'700'000'400);
    }
    const auto services = nlohmann::json::parse(ProgressReport::ToJson())["gameServices"];
    EXPECT_EQ(services["signedInAs"], "Ada");
    ASSERT_EQ(services["achievements"].size(), 2u);
    EXPECT_EQ(services["achievements"][0]["name"], "Eat 5 Rats") << "table order";
    EXPECT_EQ(services["achievements"][0]["unlockedAt"], "2023-11-14T22:16:40Z");
    EXPECT_EQ(services["achievements"][1]["id"], "achievement_play_1_on_town");
    ASSERT_EQ(services["leaderboards"].size(), 1u);
    EXPECT_EQ(services["leaderboards"][0]["hero"], "Medic");
    EXPECT_EQ(services["leaderboards"][0]["best"], 3);
    EXPECT_EQ(services["leaderboards"][0]["scores"], nlohmann::json::array({1, 3}));
}
}  // namespace
