/*
 * Tests the local game services: sign-in, achievement and score reports, the SQLite book that
 * records them, and the prompt and screens shown to the player. Answers come on a worker thread
 * after a set latency, so Heard captures them and lets the test thread wait. The clock is pinned
 * to 2026-12-23 12:00 UTC, which makes stored times and displayed dates exact. Services built in
 * one test share a book file, so a second one acts as the next start of the game. Tests of the
 * interface call Step to let the engine run before looking for objects.
 */
#include "platform/sdk/local/gameservices/LocalGameServices.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/input/ScriptedInput.h"
#include "platform/sdk/local/gameservices/AchievementsScreen.h"
#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/sdk/local/gameservices/LeaderboardsScreen.h"
#include "platform/sdk/local/gameservices/ServiceUi.h"
#include "platform/sdk/local/gameservices/SignInPanel.h"
#include "platform/system/DateTime.h"
#include "platform/system/ScratchDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
using namespace std::chrono_literals;

// One answer as the service gave it: when, on which thread, with what.
struct Heard {
    // Written last by the answer and read first by the test. That order is what makes the plain
    // thread and time fields below safe to read once this is true.
    std::atomic<bool> done{false};
    std::atomic<bool> success{false};
    std::thread::id thread;
    std::chrono::steady_clock::time_point at;

    // The returned callback points back at this object, so a Heard must stay alive until its
    // answer has arrived or the service is gone.
    GameServicesPlatform::Answer Answer() {
        return [this](bool ok) {
            thread = std::this_thread::get_id();
            at = std::chrono::steady_clock::now();
            success = ok;
            done = true;
        };
    }
    // Gives up after 400 waits of 5 ms, about two seconds, and then returns false.
    bool Wait() {
        for (int i = 0; i < 400 && !done; ++i) std::this_thread::sleep_for(5ms);
        return done;
    }
};

// The time override is global, so TearDown lifts it again; otherwise the pinned date would carry
// over into tests of other fixtures.
class LocalGameServicesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DateTime::SetNowOverride(DateTime::FromParts(2026, 12, 23, 12, 0, 0, DateTimeKind::Utc));
    }
    void TearDown() override {
        DateTime::SetNowOverride(std::nullopt);
        EngineFixture::TearDown();
    }

    std::unique_ptr<LocalGameServices> Service(LocalServiceSettings settings = {}, bool interactive = false) {
        LocalGameServices::Options o;
        // 40 is the default latency, and it is cut to 5 ms to keep the tests quick. Other values
        // pass unchanged, but an explicit 40 is shortened as well, so a test that needs it must
        // fill in the options itself, as the paced one does.
        settings.latencyMs = settings.latencyMs == 40 ? 5 : settings.latencyMs;
        o.settings = settings;
        // The name is fixed within the test's folder, so each service built here reopens the book
        // that an earlier one in the same test wrote.
        o.bookFile = dir / "gameservices.sqlite3";
        // When false, a sign-in is answered without a prompt; when true, it waits for the player
        // to choose in the panel.
        o.interactive = interactive;
        // The screen tests rely on this list: two achievements give the "1 of 2 unlocked" text,
        // and their order gives the order of the badges.
        o.console.achievements = {{"eat_rats", "Rat Catcher", ""}, {"city_once", "First City", ""}};
        o.console.leaderboards = {{"games_Rat", "Matches as Rat", ""}};
        return std::make_unique<LocalGameServices>(std::move(o));
    }
    // Blocks until the service answers and returns that answer. Waiting here also keeps the local
    // Heard alive for the callback.
    bool SignIn(LocalGameServices& s, bool silent) {
        Heard h;
        s.Authenticate(silent, h.Answer());
        EXPECT_TRUE(h.Wait());
        return h.success;
    }
    bool Report(LocalGameServices& s, const std::string& id, double progress) {
        Heard h;
        s.ReportProgress(id, progress, h.Answer());
        EXPECT_TRUE(h.Wait());
        return h.success;
    }
    static std::vector<std::string> Texts(GameObject* root) {
        std::vector<std::string> out;
        for (Text* t : root->GetComponentsInChildren<Text>()) out.push_back(t->text);
        return out;
    }
    static bool Contains(const std::vector<std::string>& texts, const std::string& s) {
        return std::find(texts.begin(), texts.end(), s) != texts.end();
    }

    ScratchDir dir;
};

// A silent sign-in fails on an empty folder, and the ordinary one that follows succeeds and is
// recorded. A new service starts signed out, but its silent sign-in now succeeds because of that
// record.
TEST_F(LocalGameServicesTest, SilentSignInNeedsAnEarlierSignInOnThisDataFolder) {
    {
        auto service = Service();
        EXPECT_FALSE(SignIn(*service, true));
        EXPECT_FALSE(service->IsAuthenticated());
        EXPECT_TRUE(SignIn(*service, false)) << "headless answers yes by default";
        EXPECT_TRUE(service->IsAuthenticated());
    }
    auto nextStart = Service();
    EXPECT_FALSE(nextStart->IsAuthenticated());
    EXPECT_TRUE(SignIn(*nextStart, true));
    ASSERT_TRUE(nextStart->book().account());
    // The name comes from the default settings, as none was given.
    EXPECT_EQ(nextStart->book().account()->displayName, "Player");
}

TEST_F(LocalGameServicesTest, AnswersComeFromTheWorkerAfterTheLatency) {
    LocalServiceSettings settings;
    settings.latencyMs = 60;
    auto service = Service(settings);
    Heard h;
    // Taken before the call, so the measured time covers the whole latency and cannot come out
    // short.
    const auto asked = std::chrono::steady_clock::now();
    service->Authenticate(false, h.Answer());
    EXPECT_FALSE(h.done) << "never before the call returns";
    EXPECT_EQ(service->pendingAnswers(), 1);
    ASSERT_TRUE(h.Wait());
    EXPECT_NE(h.thread, std::this_thread::get_id());
    EXPECT_GE(h.at - asked, 60ms);
    // The callback sets done while the worker is still handling the answer, so the pending count
    // may drop a moment later; this allows it up to about 100 ms.
    for (int i = 0; i < 100 && service->pendingAnswers(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(service->pendingAnswers(), 0);
}

// Latency is measured in game time here. Sleeping 80 ms, twice the latency, brings no answer;
// advancing 30 ms is still short of 40, and a further 50 ms makes 80 and releases it.
TEST_F(LocalGameServicesTest, PacedAnswersWaitForTheGameClock) {
    LocalGameServices::Options o;
    o.paced = true;
    o.settings.latencyMs = 40;
    LocalGameServices service(std::move(o));
    Heard h;
    service.Authenticate(false, h.Answer());
    std::this_thread::sleep_for(80ms);
    EXPECT_FALSE(h.done) << "the wall clock does not move a paced service";
    service.AdvanceClock(0.03);
    EXPECT_FALSE(h.done);
    service.AdvanceClock(0.05);
    EXPECT_TRUE(h.done) << "answered before AdvanceClock returns";
    EXPECT_TRUE(h.success);
    // Even though AdvanceClock waits for the answer, the callback still runs on another thread, so
    // callers must not assume their own.
    EXPECT_NE(h.thread, std::this_thread::get_id());
}

TEST_F(LocalGameServicesTest, SettingsCanRefuseSignInsAndReports) {
    LocalServiceSettings refuseSignIn;
    refuseSignIn.rejectSignIn = true;
    // The temporary service lives until the end of this statement, long enough for SignIn to
    // receive its answer.
    EXPECT_FALSE(SignIn(*Service(refuseSignIn), false));

    LocalServiceSettings refuseReports;
    refuseReports.rejectReports = true;
    auto service = Service(refuseReports);
    ASSERT_TRUE(SignIn(*service, false));
    EXPECT_FALSE(Report(*service, "eat_rats", 100));
    // A refused report must leave no entry in the book, not even one with zero progress.
    EXPECT_FALSE(service->book().Achievement("eat_rats"));
}

// Both kinds of report are still answered while signed out, with false, and the score does not
// enter the board's history.
TEST_F(LocalGameServicesTest, ReportsWhileSignedOutAreRefused) {
    auto service = Service();
    EXPECT_FALSE(Report(*service, "eat_rats", 100));
    Heard h;
    service->ReportScore("games_Rat", 4, h.Answer());
    ASSERT_TRUE(h.Wait());
    EXPECT_FALSE(h.success);
    EXPECT_TRUE(service->book().Leaderboard("games_Rat").history.empty());
}

// Reports 50, 100, 100 and 30 on a moving date. Progress stays at its highest, 100, the unlock
// time stays that of the first 100 on the 24th, and the unlock count is 2 because 50 and 30 do not
// count.
TEST_F(LocalGameServicesTest, BooksKeepTheFirstUnlockAndEveryReport) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service, false));
    EXPECT_TRUE(Report(*service, "eat_rats", 50));
    DateTime::SetNowOverride(DateTime::FromParts(2026, 12, 24, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(Report(*service, "eat_rats", 100));
    DateTime::SetNowOverride(DateTime::FromParts(2026, 12, 25, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(Report(*service, "eat_rats", 100));
    EXPECT_TRUE(Report(*service, "eat_rats", 30));

    const auto state = service->book().Achievement("eat_rats");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->progress, 100);
    ASSERT_TRUE(state->unlockedAt);
    EXPECT_EQ(*state->unlockedAt, 1'798'102'800) << "2026-12-24 09:00 UTC";
    EXPECT_EQ(state->unlockReports, 2);
}

TEST_F(LocalGameServicesTest, BoardsKeepTheirHistoryAndBest) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service, false));
    for (std::int64_t v : {3, 7, 5}) {
        Heard h;
        service->ReportScore("games_Rat", v, h.Answer());
        ASSERT_TRUE(h.Wait());
    }
    const auto board = service->book().Leaderboard("games_Rat");
    ASSERT_TRUE(board.best);
    EXPECT_EQ(board.best->value, 7);
    ASSERT_EQ(board.history.size(), 3u);
    // History keeps the order of reporting, so the last entry is 5 even though the best is 7.
    EXPECT_EQ(board.history[2].value, 5);
}

// The first service signs in and leaves its record, which the slow service's silent sign-in
// depends on.
TEST_F(LocalGameServicesTest, GoingAwayWritesWhatWasAskedButAnswersNobody) {
    LocalServiceSettings slow;
    slow.latencyMs = 5000;
    {
        auto service = Service();
        ASSERT_TRUE(SignIn(*service, false));
    }
    bool answered = false;
    {
        auto service = Service(slow);
        // Asked before the report, because reports made while signed out are refused. With a
        // latency of 5 seconds, both are still waiting when the scope ends.
        service->Authenticate(true, [&](bool) { answered = true; });
        service->ReportProgress("city_once", 100, [&](bool) { answered = true; });
    }
    // Destroying the service must drop the callbacks, which refer to locals of the caller, yet
    // still write the requested progress, as the reopened book shows.
    EXPECT_FALSE(answered);
    auto book = GameServicesBook::OpenExisting(dir / "gameservices.sqlite3");
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->Achievement("city_once"));
    EXPECT_TRUE(book->Achievement("city_once")->unlockedAt);
}

// A missing file and a file that is not a database both give an empty result, so a caller needs
// only one check.
TEST_F(LocalGameServicesTest, BooksOfAFolderWithoutThemReadAsNone) {
    EXPECT_FALSE(GameServicesBook::OpenExisting(dir / "gameservices.sqlite3"));
    std::ofstream(dir / "junk.sqlite3") << "not a database at all";
    EXPECT_FALSE(GameServicesBook::OpenExisting(dir / "junk.sqlite3"));
}

TEST_F(LocalGameServicesTest, SettingsFileKeepsDefaultsForWhatItDoesNotSaySoundly) {
    struct Case {
        const char* json;
        int latency;
        bool rejectSignIn;
        bool rejectReports;
        const char* name;
    };
    // Text that is empty or not an object gives all defaults. A latency of 0 is accepted, while -5
    // and 99999999 fall back to 40; "yes" and 1 are not taken as booleans, and an empty name
    // becomes Player.
    const Case cases[] = {
        {"", 40, false, false, "Player"},
        {"[1]", 40, false, false, "Player"},
        {R"({"latencyMs": 0, "rejectSignIn": true, "rejectReports": true, "playerName": "Ada"})", 0, true,
         true, "Ada"},
        {R"({"latencyMs": -5, "rejectSignIn": "yes", "playerName": ""})", 40, false, false, "Player"},
        {R"({"latencyMs": 99999999, "rejectReports": 1})", 40, false, false, "Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto s = LocalServiceSettings::Parse(c.json);
        EXPECT_EQ(s.latencyMs, c.latency);
        EXPECT_EQ(s.rejectSignIn, c.rejectSignIn);
        EXPECT_EQ(s.rejectReports, c.rejectReports);
        EXPECT_EQ(s.playerName, c.name);
    }
    std::ofstream(dir / "gameservices.json") << R"({"rejectSignIn": true})";
    EXPECT_TRUE(LocalServiceSettings::Load(dir.path()).rejectSignIn);
    // A folder that does not exist reads as default settings and raises no error.
    EXPECT_FALSE(LocalServiceSettings::Load(dir / "missing").rejectSignIn);
}

class SignInPromptTest : public LocalGameServicesTest {
protected:
    // Looks the panel up afresh on every call, so it gives null once the panel has closed instead
    // of a stale pointer.
    GameObject* Prompt() { return GameObject::Find(SignInPanel::kObjectName); }
    // The prompt must be open when this is called, since its result is used unchecked. Null means
    // that no button has that name.
    Button* PromptButton(const char* name) {
        for (Button* b : Prompt()->GetComponentsInChildren<Button>())
            if (b->gameObject()->name() == name) return b;
        return nullptr;
    }
};

TEST_F(SignInPromptTest, AWindowedSignInAsksWhoSignsIn) {
    LocalServiceSettings named;
    named.playerName = "Ada";
    auto service = Service(named, true);
    Heard h;
    service->Authenticate(false, h.Answer());
    Step();
    ASSERT_NE(Prompt(), nullptr);
    const auto texts = Texts(Prompt());
    EXPECT_TRUE(Contains(texts, "Sign in as"));
    EXPECT_TRUE(Contains(texts, "Ada"));
    // Six times the shortened latency of 5 ms, so an answer driven by the timer alone would have
    // arrived by now.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(h.done) << "no answer until the player chooses";

    ASSERT_TRUE(PromptButton("OK")->Click());
    ASSERT_TRUE(h.Wait());
    EXPECT_TRUE(h.success);
    // The panel is looked for only after another step, which gives the engine a chance to remove
    // it.
    Step();
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(service->IsAuthenticated());
}

// Cancelling, pressing Escape and losing the panel altogether must each answer false; a way out
// without an answer would leave the caller waiting forever.
TEST_F(SignInPromptTest, EveryWayOutButOkAnswersNo) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Cancel", [this] { PromptButton("Cancel")->Click(); }},
        {"Esc",
         [this] {
             // The scripted input is kept alive across both steps, so the engine can process the
             // tap before it goes away.
             ScriptedInput esc;
             esc.Tap(KeyCode::Escape);
             Step(2);
         }},
        {"gone with its scene",
         [this] {
             GameObject::Destroy(Prompt());
             Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each way out gets a fresh service on the same folder.
        auto service = Service({}, true);
        Heard h;
        service->Authenticate(false, h.Answer());
        Step();
        ASSERT_NE(Prompt(), nullptr);
        c.leave();
        ASSERT_TRUE(h.Wait());
        EXPECT_FALSE(h.success);
        Step();
        EXPECT_EQ(Prompt(), nullptr);
        EXPECT_FALSE(service->IsAuthenticated());
    }
}

TEST_F(LocalGameServicesTest, AchievementsScreenListsEveryAchievementWithItsState) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service, false));
    ASSERT_TRUE(Report(*service, "city_once", 100));
    service->ShowAchievementsUI();
    Step();
    GameObject* screen = GameObject::Find(AchievementsScreen::kObjectName);
    ASSERT_NE(screen, nullptr);
    const auto texts = Texts(screen);
    for (const char* expected : {"Achievements", "1 of 2 unlocked", "Rat Catcher", "Locked", "First City"})
        EXPECT_TRUE(Contains(texts, expected)) << expected;
    // This is the pinned time, 2026-12-23 12:00 UTC, in seconds since 1970. Using the screen's own
    // formatter keeps the check independent of the date format.
    EXPECT_TRUE(Contains(texts, ServiceUi::Date(1'798'027'200)));

    for (Button* b : screen->GetComponentsInChildren<Button>())
        if (b->gameObject()->name() == "Close") b->Click();
    Step();
    EXPECT_EQ(GameObject::Find(AchievementsScreen::kObjectName), nullptr);
}

// Stands in for the game's own progress source: it knows 3 of 5 for eat_rats and returns nothing
// for other ids, leaving those rows without a count.
std::optional<AchievementsScreen::Progress> ThreeOfFive(std::string_view id) {
    if (id == "eat_rats") return AchievementsScreen::Progress{3, 5};
    return std::nullopt;
}

TEST_F(LocalGameServicesTest, AchievementRowsCarryABadgeAndTheGamesProgress) {
    AchievementsScreen::progressOf = &ThreeOfFive;
    auto service = Service();
    ASSERT_TRUE(SignIn(*service, false));
    ASSERT_TRUE(Report(*service, "city_once", 100));
    service->ShowAchievementsUI();
    Step();
    // The hook is static and would carry over to later tests. Clearing it after the step is fine
    // because the screen has already built its texts.
    AchievementsScreen::progressOf = nullptr;
    GameObject* screen = GameObject::Find(AchievementsScreen::kObjectName);
    ASSERT_NE(screen, nullptr);
    const auto texts = Texts(screen);
    EXPECT_TRUE(Contains(texts, "3/5"));
    // The count takes the place of the word "Locked" on the row still locked, and the other row is
    // unlocked.
    EXPECT_FALSE(Contains(texts, "Locked"));
    std::vector<std::string> badges;
    for (Image* image : screen->GetComponentsInChildren<Image>())
        if (image->gameObject()->name() == "Badge") badges.push_back(image->sprite);
    // Badges follow the order of the console list: eat_rats is still locked, city_once is ticked.
    EXPECT_EQ(badges, (std::vector<std::string>{"lock", "tick"}));
}

TEST_F(LocalGameServicesTest, LeaderboardsScreenShowsBestAndHistoryAndClosesOnEsc) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service, false));
    for (std::int64_t v : {2, 6}) {
        Heard h;
        service->ReportScore("games_Rat", v, h.Answer());
        ASSERT_TRUE(h.Wait());
    }
    service->ShowLeaderboardUI();
    Step();
    GameObject* screen = GameObject::Find(LeaderboardsScreen::kObjectName);
    ASSERT_NE(screen, nullptr);
    const auto texts = Texts(screen);
    EXPECT_TRUE(Contains(texts, "Matches as Rat"));
    // The best score appears with the date it was set, and the two spaces before the bracket are
    // part of the expected text.
    EXPECT_TRUE(Contains(texts, "6  (" + ServiceUi::Date(1'798'027'200) + ")"));
    // The history lists the scores in the order they were reported, oldest first.
    EXPECT_TRUE(Contains(texts, "2, 6"));

    ScriptedInput esc;
    esc.Tap(KeyCode::Escape);
    Step(3);
    EXPECT_EQ(GameObject::Find(LeaderboardsScreen::kObjectName), nullptr);
}
}  // namespace
