#include "progression/achievements/GamePlayAchievementsController.h"

#include "game/MatchControllerBase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/achievements/AchievementsFixture.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

namespace {
GamePlayAchievements::Achievement Row(AchievementType type, std::int32_t target, std::string id) {
    GamePlayAchievements::Achievement a;
    a.achievementType = type;
    a.targetCount = target;
    a.comment = "name of " + id;
    a.googleID = std::move(id);
    return a;
}

class GamePlayAchievementsControllerTest : public AchievementsFixture {
protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        MakeController();
        fake->signedIn = true;
        auto rats = Row(AchievementType::KillEnemiesOfType, 10, "rats");
        rats.enemyType = DinoType::Rat;
        auto medic = Row(AchievementType::TotalGamesPlayedWithHero, 2, "medic");
        medic.heroType = DinoType::Medic;
        auto city = Row(AchievementType::MapPlayedWithAnyHero, 2, "city");
        city.map = Map::City;
        table.achievements = {rats, medic, city};
        table.leaderboards = {{DinoType::Medic, "board_medic", ""}, {DinoType::Boy, "board_boy", ""}};
        controller = GameObject::Create("Achievements")->AddComponent<GamePlayAchievementsController>();
        controller->data = table;
        for (const char* scene : {"Arena", "Harbour"})
            if (!SceneManager::Has(scene))
                SceneManager::Register(scene, -1, [] {
                    GameObject::Create("GameManager")->AddComponent<MatchControllerBase>();
                });
        Step();
    }
    void Enter(const char* scene) {
        SceneManager::LoadScene(scene);
        Step();
    }
    // Lets the next tick's unlock show even though the first one was sent.
    static void ForgetSent(const std::string& id) { PlayerPrefs::DeleteKey("UnlockOnce_" + id); }

    GamePlayAchievements table;
    GamePlayAchievementsController* controller = nullptr;
};

TEST_F(GamePlayAchievementsControllerTest, KillRowIsAskedForAtEveryTickOnceItHolds) {
    for (int i = 0; i < 6; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Medic, DinoType::Rat);
    for (int i = 0; i < 4; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Gunner, DinoType::Rat);
    Enter("Arena");
    AnswerFor(19.9);
    EXPECT_TRUE(fake->Reports().empty()) << "nothing before 20 s";
    AnswerFor(0.2);
    EXPECT_EQ(fake->Reports(), (Strings{"progress rats 100"}));
    ForgetSent("rats");
    AnswerFor(9.8);
    EXPECT_EQ(fake->Reports().size(), 1u);
    AnswerFor(0.3);
    EXPECT_EQ(fake->Reports(), (Strings{"progress rats 100", "progress rats 100"}));
}

TEST_F(GamePlayAchievementsControllerTest, BelowTheTargetNothingIsAskedFor) {
    for (int i = 0; i < 9; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Medic, DinoType::Rat);
    Enter("Arena");
    AnswerFor(31);
    EXPECT_TRUE(fake->Reports().empty());
}

TEST_F(GamePlayAchievementsControllerTest, AMatchEndingBefore20SecondsReportsNoKills) {
    for (int i = 0; i < 10; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Medic, DinoType::Rat);
    Enter("Arena");
    AnswerFor(19);
    controller->OnGameOver();
    AnswerFor(30);
    EXPECT_TRUE(fake->Reports().empty());
    EXPECT_FALSE(controller->killChecksRunning());
}

TEST_F(GamePlayAchievementsControllerTest, AnotherMatchSceneReplacesTheRunningTick) {
    for (int i = 0; i < 10; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Medic, DinoType::Rat);
    Enter("Arena");
    AnswerFor(5);
    Enter("Harbour");  // left without a game-over screen
    AnswerFor(19.8);
    EXPECT_TRUE(fake->Reports().empty()) << "the first match's tick went with it";
    AnswerFor(0.3);
    EXPECT_EQ(fake->Reports().size(), 1u);
}

TEST_F(GamePlayAchievementsControllerTest, MenuPostsBoardsAtOnceThenHeroesThenMaps) {
    GamePlayDataCollector::AddPlayedGameCounter(DinoType::Medic, static_cast<int>(Map::City), 0);
    GamePlayDataCollector::AddPlayedGameCounter(DinoType::Medic, static_cast<int>(Map::City), 1);
    PlayerPrefs::SetInt("Halvorn.GPG_Leaderboard_board_boy", -1);  // so that a 0 shows
    Enter("main");
    EXPECT_EQ(fake->Reports(), (Strings{"score board_medic 2"}));
    AnswerFor(0.8);
    EXPECT_EQ(fake->Reports(), (Strings{"score board_medic 2", "score board_boy 0"}))
        << "a hero with no matches is asked to take 0";
    AnswerFor(0.3);
    EXPECT_EQ(fake->Reports().back(), "progress medic 100");
    AnswerFor(0.8);
    EXPECT_EQ(fake->Reports().size(), 3u);
    AnswerFor(0.3);
    EXPECT_EQ(fake->Reports().back(), "progress city 100") << "both modes count for the map";
}

TEST_F(GamePlayAchievementsControllerTest, PendingMenuChecksCanRunAtOnce) {
    GamePlayDataCollector::AddPlayedGameCounter(DinoType::Medic, static_cast<int>(Map::City), 0);
    GamePlayDataCollector::AddPlayedGameCounter(DinoType::Medic, static_cast<int>(Map::City), 0);
    Enter("main");
    controller->RunPendingMenuChecks();
    AnswerFor(3);
    EXPECT_EQ(fake->Reports(), (Strings{"score board_medic 2", "progress medic 100", "progress city 100"}))
        << "each once: the delayed calls were taken back";
}

TEST_F(GamePlayAchievementsControllerTest, OtherScenesScheduleNothing) {
    GamePlayDataCollector::AddPlayedGameCounter(DinoType::Medic, static_cast<int>(Map::City), 0);
    for (int i = 0; i < 10; ++i) GamePlayDataCollector::EnemyKilled(DinoType::Medic, DinoType::Rat);
    for (const char* scene : {"Loading", "City"}) {  // "City" here is a map's name without a match
        Enter(scene);
        AnswerFor(25);
        EXPECT_TRUE(fake->Reports().empty()) << scene;
        EXPECT_FALSE(controller->killChecksRunning()) << scene;
    }
}
}  // namespace
