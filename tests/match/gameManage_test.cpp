/*
 * Runs the timed classic match through gameManage and checks its clock, bot names and numbers,
 * stored counters, end and loading sequence, together with the random map choice and the single
 * GameStateManager. Values that the match takes up at its start, from GameSettings, PlayerPrefs or
 * the nickname list, have to be set before BuildMatch, and the Step after it runs the first frame.
 * PlayerPrefs outlive an engine shutdown, which lets a test play several matches in a row over the
 * same stored values.
 */
#include <limits>

#include "framework/fire/settings/GameSettings.h"
#include "game/FakeLobbyLoading.h"
#include "game/GameStateManager.h"
#include "match/LoadingGameCanvasInGame.h"
#include "match/MatchFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

class ClassicMatchTest : public MatchFixture {};

TEST_F(ClassicMatchTest, TimerStartsAtThreeMinutesWithTheExtraMinuteAndCountsRealSeconds) {
    // 120 seconds and one extra minute make 180, shown as 03:00.
    GameSettings::instance->GameTime = 120;
    PlayerPrefs::SetInt("AdditionalMinute", 1);
    gameManage* gm = BuildMatch();
    Step();
    EXPECT_EQ(gm->timeShowText->text, "03:00");
    StepSeconds(3.0);  // the countdown: time frozen, the timer does not move
    EXPECT_EQ(gm->timeShowText->text, "03:00");
    StepSeconds(1.05);  // "GO!" then the match runs at time scale 2
    EXPECT_EQ(Time::timeScale(), 2.0f);
    StepSeconds(10.0);
    // Ten real seconds are twenty game seconds at time scale 2, so a timer fed with game time
    // would show 02:40 here.
    EXPECT_EQ(gm->timeShowText->text, "02:50");  // real seconds, not game seconds
}

// The clock from the remote match length and the stored extra minutes: what
// would never end (or overflows) keeps its default; short, zero and negative
// times are taken as they come.
struct ClockCase {
    // gameTime and clock are in seconds, additionalMinute in minutes.
    float gameTime;
    int additionalMinute;
    float clock;
};

class MatchClockTest : public MatchFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(MatchClockTest, AClockThatWouldNeverEndKeepsItsDefault) {
    const ClockCase c = GetParam();
    GameSettings::instance->GameTime = c.gameTime;
    PlayerPrefs::SetInt("AdditionalMinute", c.additionalMinute);
    gameManage* gm = BuildMatch();
    Step();
    // The countdown still holds the clock after a single frame, so textTime is exactly the value
    // the match starts from.
    EXPECT_FLOAT_EQ(gm->textTime, c.clock);
}

// The length and the extra minutes are judged one after the other. With 3e38 and 1 the length
// falls back to 120 and the minute still counts, giving 180. With 86400 and 1 the length is
// accepted, but the sum of 86460 is not, so the minute is dropped. Negative minutes pass: 120 - 3
// x 60 = -60. The last case is the smallest int, written as a subtraction because 2147483648 does
// not fit an int literal; its product with 60 must not be computed in 32 bits.
INSTANTIATE_TEST_SUITE_P(Lengths, MatchClockTest,
                         ::testing::Values(ClockCase{120, 1, 180}, ClockCase{120, 2147483647, 120},
                                           ClockCase{1e9f, 0, 120}, ClockCase{3e38f, 1, 180},
                                           ClockCase{std::numeric_limits<float>::infinity(), 0, 120},
                                           ClockCase{std::numeric_limits<float>::quiet_NaN(), 0, 120},
                                           ClockCase{86400, 1, 86400}, ClockCase{0, 0, 0},
                                           ClockCase{-30, 0, -30}, ClockCase{120, -3, -60},
                                           ClockCase{120, -2147483647 - 1, 120 - 60.0f * 2147483648.0f}));

TEST_F(ClassicMatchTest, TimerTextNeverShowsSixtySeconds) {
    // The time is rounded to whole seconds before it is split. 119.6 becomes 120 and so 02:00;
    // splitting first would leave 59.6 seconds, which round to 01:60.
    EXPECT_EQ(gameManage::FormatTimer(119.6f), "02:00");
    EXPECT_EQ(gameManage::FormatTimer(59.4f), "00:59");
    EXPECT_EQ(gameManage::FormatTimer(180), "03:00");
}

TEST_F(ClassicMatchTest, LastSecondsWarningShowsTheSeconds) {
    gameManage* gm = BuildMatch();
    Step();
    gm->textTime = 10.2f;
    Countdown_timer::pause = false;
    Step();
    EXPECT_TRUE(gm->timeLastUI->activeSelf());
    auto* t = gm->timeLastUI->transform()->Find("timeLastText")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(t->text, "10");
    // The clock goes back above the warning range, so the warning has to follow the current time
    // and not stay on once shown.
    gm->textTime = 30;
    Step();
    EXPECT_FALSE(gm->timeLastUI->activeSelf());
}

TEST_F(ClassicMatchTest, EachBotDrawsItsNameFromItsOwnSlice) {
    BuildMatch(20, 8);
    Step();
    auto bots = FindObjectsOfType<enemy>();
    ASSERT_EQ(bots.size(), 8u);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // Cuts off the four letters of "nick" to get the index. Bot 2, for example, must have a
        // name from nick10 to nick14, and as slices do not overlap no two bots share one. The
        // check relies on the search returning the bots in the order they were created.
        const int n = std::stoi(bots[i]->playerName.substr(4));
        EXPECT_GE(n, static_cast<int>(5 * i));
        EXPECT_LE(n, static_cast<int>(5 * i + 4));
    }
}

TEST_F(ClassicMatchTest, TooFewNicknamesNameEveryBotAfterTheFirst) {
    // Three names split among eight bots leave less than one name for a slice, so each bot falls
    // back to the first. The list has to be written before the match is built.
    WriteNicknames(3);
    BuildMatch(20, 8);
    Step();
    for (auto* e : FindObjectsOfType<enemy>()) EXPECT_EQ(e->playerName, "nick0");
}

TEST_F(ClassicMatchTest, BotsAreCappedByTheSpawnPoints) {
    BuildMatch(5, 12);
    Step();
    EXPECT_EQ(FindObjectsOfType<enemy>().size(), 5u);
}

TEST_F(ClassicMatchTest, RespawnAddsABotOnlyWhileSixteenOrFewerExist) {
    for (int existing : {16, 17}) {
        Engine::Get().Shutdown();
        gameManage* gm = BuildMatch(40, 0);
        Step();
        // These objects carry the tag but no enemy component. The limit counts tags, so they fill
        // the field, while the search by component finds just the bot that the respawn added: 16
        // becomes 17, and 17 stays.
        for (int i = 0; i < existing; ++i) GameObject::Create("e")->setTag("enemy");
        gm->timeTemp = -1;      // a check is due
        Time::setTimeScale(1);  // the countdown froze time; one physics step
        Step(1, 0.02f);
        EXPECT_EQ(GameObject::CountWithTag("enemy"), 17) << existing;
        EXPECT_EQ(FindObjectsOfType<enemy>().size(), existing == 16 ? 1u : 0u) << existing;
    }
}

// Lifetime counters near the top of their 32 bits stay there after more
// matches instead of wrapping to a large negative count.
TEST_F(ClassicMatchTest, LifetimeCountersStopAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const char* key : {"totalScore", "eatenObjects", "eatenEnemies"}) PlayerPrefs::SetInt(key, kTop - 5);
    // Two rounds are needed for eatenEnemies: it starts 5 below the top, so the first 3 leave it 2
    // short and the second 3 have to stop at the top. The other two counters reach it in the first
    // round and must hold there in the second.
    for (int match = 0; match < 2; ++match) {
        gameManage* gm = BuildMatch();
        Step();
        gm->player->GetComponent<playerControl>()->score = 1000;
        gm->eatenObjects = 40;
        gm->eatenEnemies = 3;
        gm->gameOver();
        Engine::Get().Shutdown();
    }
    for (const char* key : {"totalScore", "eatenObjects", "eatenEnemies"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), kTop) << key;
}

TEST_F(ClassicMatchTest, GameOverTwiceCreditsTheScoreOnce) {
    GameObject::Create("wallet")->AddComponent<CurrencyController>();
    // The wallet may already hold a balance, so the credit is checked as a difference. Had the
    // second gameOver counted as well, it would be 3000.
    const int before = PlayerPrefs::GetInt("points", 0);
    gameManage* gm = BuildMatch();
    Step();
    gm->player->GetComponent<playerControl>()->score = 1500;
    gm->eatenEnemies = 2;
    gm->gameOver();
    gm->gameOver();
    EXPECT_EQ(PlayerPrefs::GetInt("totalScore"), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("eatenEnemies"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("points", 0), before + 1500);
    EXPECT_TRUE(gm->player->GetComponent<playerControl>()->playerDead);
}

TEST_F(ClassicMatchTest, TimerEndCompletesTheMatch) {
    int completed = 0;
    auto cb = Delegate<>::Closure([&] { ++completed; });
    // The delegate captures a local by reference, so it is removed before the test ends, and the
    // same object is kept for that.
    GameStateManager::OnLevelCompleted.Add(cb);
    gameManage* gm = BuildMatch();
    Step();
    // With a hundredth of a second left, two frames are enough to run the clock out.
    gm->textTime = 0.01f;
    Countdown_timer::pause = true;
    Step(2);
    GameStateManager::OnLevelCompleted.Remove(cb);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(gm->gameOverDO);
    EXPECT_EQ(GameState::gameEndType, GameEndType::Completed);
    EXPECT_FALSE(gm->timeShowText->gameObject()->activeSelf());
}

TEST_F(ClassicMatchTest, TimesPlayedClimbsToThree) {
    // Building a match adds 0.3 while the stored value is below 3 and otherwise stores 3. So 2.8
    // still goes up to 3.1, the next match brings that down to 3.0, and there it stays.
    const float expected[] = {1.3f, 1.6f, 1.9f, 2.2f, 2.5f, 2.8f, 3.1f, 3.0f, 3.0f};
    for (float e : expected) {
        Engine::Get().Shutdown();
        BuildMatch();
        EXPECT_NEAR(PlayerPrefs::GetFloat("TimesPlayedDino", 1), e, 1e-4);
    }
}

TEST_F(ClassicMatchTest, BattleModeSwitchesTheClassicControllerOff) {
    // Set before the build, because the controller has to find battle mode when it starts; it then
    // switches itself off and creates no player.
    GameState::setCurrentMode(GameMode::battle);
    gameManage* gm = BuildMatch();
    Step(3);
    EXPECT_FALSE(gm->enabled());
    EXPECT_TRUE(FindObjectsOfType<playerControl>().empty());
    GameState::setCurrentMode(GameMode::normal);
}

// The lobby sequence: 0.4 x 3 game seconds, then 0.6, in one fixed step length.
TEST_F(ClassicMatchTest, FakeLobbyPhasesAndReload) {
    // The builder is registered with the scene, so that the reload at the end of the sequence can
    // build the match again.
    SceneManager::Register("City", 3, [this] { BuildMatch(); });
    SceneManager::LoadSceneImmediate("City");
    // The match's countdown freezes time, and the sequence below is measured in game time.
    Time::setTimeScale(1);
    auto* panel = GameObject::Create("loading")->AddComponent<LoadingGameCanvasInGame>();
    auto* text = GameObject::Create("text")->AddComponent<Text>();
    panel->text = text;
    std::vector<std::pair<double, std::string>> seen;
    gameManage::Instance->LoadGame();
    EXPECT_EQ(text->text, "Creating Lobby ");  // the sequence's first pass runs at once
    Ref<Text> shown(text);
    double connectingAt = -1;
    // The limit of 5 seconds ends the loop even if the panel never goes away.
    while (shown && Time::time() < 5) {  // the panel goes with the old scene
        const std::string& now = shown->text;
        if (connectingAt < 0 && now.rfind("Connecting", 0) == 0) connectingAt = Time::time();
        if (seen.empty() || seen.back().second != now) seen.emplace_back(Time::time(), now);
        Engine::Get().Frame(0.005f);
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[1].second, "Creating Lobby .");
    EXPECT_EQ(seen[3].second, "Creating Lobby ...");
    if (seen.size() > 4) {
        EXPECT_EQ(seen[4].second, "Creating Lobby .");
    }
    // Three waits of 0.4 make 1.2 seconds; the margin of 0.011 covers two frames of 0.005.
    EXPECT_GE(connectingAt, 1.2 - 0.011);
    EXPECT_LE(connectingAt, 1.2 + 0.3 + 0.011);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "City");  // the same map again
    SceneManager::ClearRegistry();
}

TEST(GameStateTest, RandomMapIsNeverTheCurrentOne) {
    // There is no fixture here, so the test itself keeps the preferences in memory, away from the
    // stored ones.
    PlayerPrefs::UseMemoryOnly();
    EXPECT_EQ(GameState::currentMap(), 0);
    EXPECT_EQ(GameState::currentMode(), GameMode::normal);
    for (int i = 0; i < 50; ++i) {
        // Set again in each round, because GetRandomMapName also makes its pick the current map,
        // as the GetMapName check shows.
        GameState::setCurrentMap(3);
        const std::string name = GameState::GetRandomMapName();
        EXPECT_TRUE(name == "City" || name == "SciFi" || name == "Pirate") << name;
        EXPECT_EQ(GameState::GetMapName(), name);
    }
    GameState::setCurrentMap(42);  // outside the enumeration: all four remain
    EXPECT_EQ(GameState::GetMapName(), "42");
    EXPECT_NE(GameState::GetRandomMapName(), "None");
}

TEST_F(ClassicMatchTest, ASecondStateManagerRemovesItselfAndTheListsKeepTheirSubscribers) {
    int loads = 0;
    auto cb = Delegate<>::Closure([&] { ++loads; });
    GameStateManager::OnLevelLoading.Add(cb);
    auto* first = GameObject::Create("gsm")->AddComponent<GameStateManager>();
    // Held as a Ref, so that the object's removal can be seen afterwards without touching a dead
    // pointer.
    Ref<GameObject> second = GameObject::Create("gsm2");
    second->AddComponent<GameStateManager>();
    SceneManager::Register("Next", 9, [] {});
    SceneManager::LoadScene("Next");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameStateManager::instance(), first);  // survived the load
    GameStateManager::OnLevelLoading.Raise();
    // One call means the subscriber was neither lost nor doubled by the second manager and the
    // scene load.
    EXPECT_EQ(loads, 1);
    GameStateManager::OnLevelLoading.Remove(cb);
    GameStateManager::OnLevelFailed.Raise();  // nobody listening: nothing happens
    SceneManager::ClearRegistry();
}
