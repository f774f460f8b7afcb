#include "framework/gameservices/GameServices.h"

#include <thread>

#include "framework/gameservices/GameServicesFixture.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
using Strings = std::vector<std::string>;

class GameServicesTest : public GameServicesFixture {
protected:
    // The component's first frame, as the start-up scene gives it.
    void StartComponent() {
        GameObject::Create("GameServices")->AddComponent<GameServices>();
        Step();
    }
    // The platform answers the report in flight, and the answer reaches the
    // main thread on the next frame.
    void Answer(bool success = true) {
        fake->AnswerNext(success);
        Step();
    }
};

TEST_F(GameServicesTest, FreshInstallSignsInThroughTheAchievementsButton) {
    StartComponent();
    EXPECT_EQ(fake->calls, (Strings{"initialize"})) << "no silent sign-in without an earlier one";

    GameServices::OpenAchievements();
    EXPECT_EQ(fake->calls.back(), "sign-in");
    fake->AnswerNext(true);
    Step();  // first action: first login, the key, the screen scheduled
    EXPECT_EQ(PlayerPrefs::GetInt("GPGLoginSuccessfull", 0), 1);
    EXPECT_EQ(heard, (Strings{"list first login", "bus first login"}));
    Step();  // the status, one frame later
    EXPECT_EQ(heard, (Strings{"list first login", "bus first login", "list status true", "bus status true"}));

    StepSeconds(0.45);
    EXPECT_EQ(fake->achievementsShown, 0);
    StepSeconds(0.1);
    EXPECT_EQ(fake->achievementsShown, 1);
    EXPECT_EQ(fake->leaderboardsShown, 0);
}

TEST_F(GameServicesTest, SignedInButtonsShowTheScreensAtOnce) {
    SignIn();
    GameServices::OpenLeaderboard();
    GameServices::OpenAchievements();
    EXPECT_EQ(fake->leaderboardsShown, 1);
    EXPECT_EQ(fake->achievementsShown, 1);
    EXPECT_EQ(fake->outstanding(), 0u);
}

TEST_F(GameServicesTest, LeaderboardSignInOpensTheLeaderboards) {
    GameServices::OpenLeaderboard();
    Answer();
    StepSeconds(0.6);
    EXPECT_EQ(fake->leaderboardsShown, 1);
    EXPECT_EQ(fake->achievementsShown, 0);
}

TEST_F(GameServicesTest, FailedSignInOnlyAnnouncesTheStatus) {
    GameServices::OpenAchievements();
    Answer(false);
    StepSeconds(1.0);
    EXPECT_EQ(heard, (Strings{"list status false", "bus status false"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("GPGLoginSuccessfull"));
    EXPECT_EQ(fake->achievementsShown, 0);
}

TEST_F(GameServicesTest, StartSignsInSilentlyAfterAnEarlierSignIn) {
    struct Case {
        const char* name;
        bool loggedInBefore;
        bool firstLoginHandled;
        bool silentSwitch;
        bool silentCall;
        Strings heard;
    };
    const Case cases[] = {
        {"next start", true, true, false, true, {"list status true", "bus status true"}},
        {"first login not yet handled",
         true,
         false,
         false,
         true,
         {"list first login", "bus first login", "list status true", "bus status true"}},
        {"switch on a fresh install",
         false,
         false,
         true,
         true,
         {"list first login", "bus first login", "list status true", "bus status true"}},
        {"fresh install", false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.loggedInBefore) PlayerPrefs::SetInt("GPGLoginSuccessfull", 1);
        if (c.firstLoginHandled) PlayerPrefs::SetString("FirstLogin", "true");
        GameServices::gpg_silent_auth_on = c.silentSwitch;
        StartComponent();
        EXPECT_EQ(fake->calls.back() == "silent sign-in", c.silentCall);
        if (c.silentCall) Answer();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(GameServicesTest, AGuardedUnlockIsSentOnceAndTheQueueMovesOn) {
    SignIn();
    GameServices::UnlockAchievement("eat_rats", {}, true);
    GameServices::UnlockAchievement("eat_rats", {}, true);
    GameServices::UnlockAchievement("city_once", {}, true);
    EXPECT_EQ(fake->Reports(), (Strings{"progress eat_rats 100"}));
    EXPECT_EQ(PlayerPrefs::GetString("UnlockOnce_eat_rats"), "eat_rats");
    EXPECT_EQ(GameServices::QueuedCount(), 2u);

    Answer();  // the repeat is dropped and the one behind it goes out
    EXPECT_EQ(fake->Reports(), (Strings{"progress eat_rats 100", "progress city_once 100"}));
    Answer();
    EXPECT_TRUE(GameServices::Idle());

    GameServices::UnlockAchievement("eat_rats", {}, true);  // a later run of the check
    EXPECT_EQ(fake->Reports().size(), 2u);
    EXPECT_TRUE(GameServices::Idle());
}

TEST_F(GameServicesTest, ScoresOnlyGoOutWhenTheyBeatTheBest) {
    SignIn();
    for (std::int64_t score : {50, 40, 60}) {
        GameServices::UpdateLeaderboard("games_Rat", score);
        if (fake->outstanding()) Answer();
    }
    EXPECT_EQ(fake->Reports(), (Strings{"score games_Rat 50", "score games_Rat 60"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Halvorn.GPG_Leaderboard_games_Rat"), 60);
    EXPECT_EQ(heard, (Strings{"list score games_Rat 50", "bus score games_Rat 50", "list score games_Rat 60",
                              "bus score games_Rat 60"}));
}

TEST_F(GameServicesTest, NothingAboveZeroIsNeverSentOnAFreshInstall) {
    SignIn();
    GameServices::UpdateLeaderboard("games_Rat", 0);
    GameServices::UpdateLeaderboard("games_Rat", -3);
    EXPECT_TRUE(fake->Reports().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Halvorn.GPG_Leaderboard_games_Rat"));
    EXPECT_TRUE(GameServices::Idle());
}

TEST_F(GameServicesTest, ABigScoreIsComparedWholeAndStoredInItsLow32Bits) {
    SignIn();
    PlayerPrefs::SetInt("Halvorn.GPG_Leaderboard_b", 100);
    GameServices::UpdateLeaderboard("b", (std::int64_t{1} << 32) + 7);
    EXPECT_EQ(fake->Reports(), (Strings{"score b 4294967303"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Halvorn.GPG_Leaderboard_b"), 7);
}

TEST_F(GameServicesTest, ReportsOfOneFrameGoOutOneAfterAnother) {
    SignIn();
    Strings results;
    const auto note = [&](std::string what) {
        return [&results, what](bool ok) { results.push_back(what + (ok ? " ok" : " failed")); };
    };
    GameServices::UnlockAchievement("a", note("a"));
    GameServices::UpdateAchievement("b", 50, note("b"));
    GameServices::UpdateLeaderboard("c", 9, note("c"));
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100"}));
    Answer();
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100", "progress b 50"}));
    Answer(false);
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100", "progress b 50", "score c 9"}));
    EXPECT_FALSE(GameServices::Idle());
    Answer();
    EXPECT_TRUE(GameServices::Idle());
    EXPECT_EQ(results, (Strings{"a ok", "b failed", "c ok"}));
}

TEST_F(GameServicesTest, AnswersReachCallersOnTheMainThread) {
    SignIn();
    std::thread::id where;
    GameServices::UnlockAchievement("a", [&](bool) { where = std::this_thread::get_id(); });
    Answer();
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(GameServicesTest, ProgressBelowAHundredIsAnUpdateAndAHundredAnUnlock) {
    SignIn();
    GameServices::UpdateAchievement("a", 50);
    Answer();
    GameServices::UpdateAchievement("a", 100);
    Answer();
    EXPECT_EQ(heard, (Strings{"list update a 50", "bus update a 50", "list unlocked a", "bus unlock a"}));
}

TEST_F(GameServicesTest, SignedOutReportsAreDroppedUnlessTheCheckIsSkipped) {
    GameServices::UnlockAchievement(
        "a", [](bool) { ADD_FAILURE() << "a dropped report has no answer"; }, true);
    GameServices::UpdateLeaderboard("c", 5);
    EXPECT_TRUE(fake->Reports().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockOnce_a")) << "dropped before the guard";

    GameServices::UnlockAchievement("a", {}, false, true);
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100"}));
}

// The guards are written before the platform answers and stay: a report the
// platform rejects is not sent again by the game.
TEST_F(GameServicesTest, ARejectedReportKeepsItsGuardAndIsNotSentAgain) {
    SignIn();
    PlayerPrefs::SetInt("Halvorn.GPG_Leaderboard_c", 4);
    bool answered = true;
    GameServices::UnlockAchievement(
        "a", [&](bool ok) { answered = ok; }, true);
    GameServices::UpdateLeaderboard("c", 9);
    Answer(false);
    EXPECT_FALSE(answered) << "the caller hears the rejection";
    Answer(false);
    EXPECT_EQ(PlayerPrefs::GetString("UnlockOnce_a"), "a");
    EXPECT_EQ(PlayerPrefs::GetInt("Halvorn.GPG_Leaderboard_c"), 9);
    EXPECT_TRUE(GameServices::Idle());

    GameServices::UnlockAchievement("a", {}, true);
    GameServices::UpdateLeaderboard("c", 9);
    GameServices::UpdateLeaderboard("c", 10);
    Answer();
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100", "score c 9", "score c 10"}));
    EXPECT_TRUE(GameServices::Idle());
}

// Until the facade has started the installed back end hears nothing.
TEST_F(GameServicesTest, BeforeActivationNothingReachesTheBackEnd) {
    GameServices::ResetForTests();
    SignIn();
    GameServices::OpenAchievements();
    GameServices::UnlockAchievement("a", {}, true, true);
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_TRUE(GameServices::Idle());
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(fake->achievementsShown, 0);
}
}  // namespace
