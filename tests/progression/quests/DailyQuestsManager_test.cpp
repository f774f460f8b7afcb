/*
 * Takes the quests manager through first starts, restarts, new days and damaged saves, then checks
 * the quests' own texts and claim rule. The pinned clock and the stored first-open date decide the
 * day of play, and that day decides whether a fixed list or a draw from the pool fills the slots.
 * Progress is the lifetime statistic less a starting value saved for the slot, so old matches do
 * not count. PlayerPrefs outlive the engine objects, which is why a restart here shuts the engine
 * down, drops the loaded statistics and creates a new manager.
 */
#include "progression/quests/DailyQuestsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "progression/ProgressionFixture.h"
#include "progression/wallet/Prefs.h"

using namespace platform;

namespace {
using C = GamePlayDataCollector;
using M = DailyQuestsManager;

// The hero and prop keep their defaults, so a test that needs them sets them afterwards.
DailyQuest Quest(QuestType type, int needed, int current = 0) {
    DailyQuest q;
    q.questType = type;
    q.needed = needed;
    q.current = current;
    return q;
}

class DailyQuestsManagerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        SetNow(2024, 3, 14, 9);
    }
    // Local wall time, two hours ahead of UTC.
    static void SetNow(int y, int mo, int d, int h) { PinClock(y, mo, d, h, 2); }
    // The pointer is good until Restart, which destroys the objects, so a test that goes on after
    // one takes a new manager from here.
    M* StartManager() {
        auto* m = GameObject::Create("DailyQuests")->AddComponent<M>();
        Step();  // the first frame sets or loads the day
        return m;
    }
    // Quits the game: the objects go, and the next start reloads the statistics.
    void Restart() {
        Engine::Get().Shutdown();
        // Only the loaded statistics are dropped; what was saved stays and is what the next start
        // finds.
        C::ResetStore();
    }
    static void PlayMatch(GameMode mode = GameMode::normal) {
        C::AddPlayedGameCounter(DinoType::Drinker, 0, static_cast<int>(mode));
        // Saved at once, because Restart throws away statistics that are only in memory.
        C::Save();
    }
    static std::vector<std::string> Texts(M& m) {
        std::vector<std::string> out;
        for (auto& q : m.todayQuests) out.push_back(q->GetQuestText());
        return out;
    }
};

TEST_F(DailyQuestsManagerTest, FirstStartEverTakesTheFirstDayList) {
    M* m = StartManager();
    EXPECT_EQ(M::instance(), m);
    // Only the day of the month is kept under this key: 14 for 14 March.
    EXPECT_EQ(PlayerPrefs::GetInt("Today"), 14);
    // Days of play count from 0, so the day of the first start is day 0.
    EXPECT_EQ(m->DayOfPlay(), 0);
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::Now().Date());
    EXPECT_EQ(Texts(*m), (std::vector<std::string>{"Play 0/2 games", "Eat 0/5 enemies", "Eat 0/20 People",
                                                   "Play 0/1 games on Classic Mode",
                                                   "Play 0/1 games on Battle Royale Mode"}));
    for (int i = 0; i < M::kSlots; ++i) {
        EXPECT_EQ(m->todayQuests[static_cast<std::size_t>(i)]->questIndex, i);
        // The default of -1 proves that the keys were really written as 0 and are not just
        // missing.
        EXPECT_EQ(PlayerPrefs::GetInt(std::to_string(i) + "can claim", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(std::to_string(i) + "claimed", -1), 0);
        EXPECT_TRUE(PlayerPrefs::HasKey(M::StartKey(i)));
    }
}

TEST_F(DailyQuestsManagerTest, MatchesCountOnlyTodaysProgressAndFinishedQuestsBecomeClaimable) {
    for (int i = 0; i < 50; ++i) C::AddPlayedGameCounter(DinoType::Drinker, 0, 0);  // an old hand
    C::Save();
    M* m = StartManager();
    // The 50 earlier matches become the slot's starting value, so the next match brings the count
    // to 51 and the progress to 51 - 50 = 1.
    EXPECT_EQ(m->todayQuests[0]->GetQuestText(), "Play 0/2 games");
    PlayMatch();
    EXPECT_EQ(m->todayQuests[0]->current, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(M::ProgressKey(0)), 1);
    EXPECT_FALSE(m->todayQuests[0]->CanClaim());
    PlayMatch();
    EXPECT_TRUE(m->todayQuests[0]->CanClaim());
    EXPECT_TRUE(m->todayQuests[3]->CanClaim());  // one classic match was the target
    EXPECT_FALSE(m->todayQuests[4]->CanClaim());
    EXPECT_TRUE(Logged("Quest number 0, progress: 2/2", Log::Level::Info));
}

TEST_F(DailyQuestsManagerTest, ARestartOnTheSameDayKeepsTodaysProgress) {
    for (int i = 0; i < 50; ++i) C::AddPlayedGameCounter(DinoType::Drinker, 0, 0);
    C::Save();
    StartManager();
    PlayMatch();
    Restart();
    // A later hour of the same date, so the stored day still matches and the saved progress is
    // taken up again.
    SetNow(2024, 3, 14, 22);
    M* m = StartManager();
    EXPECT_EQ(m->todayQuests[0]->GetQuestText(), "Play 1/2 games");
    EXPECT_FALSE(m->todayQuests[0]->CanClaim());
    PlayMatch();
    // The starting value of 50 survived the restart: 52 lifetime matches less 50 make 2.
    EXPECT_EQ(m->todayQuests[0]->current, 2);
    EXPECT_FALSE(m->todayQuests[4]->CanClaim());  // no battle played: the 52 lifetime games do not count
    EXPECT_EQ(m->todayQuests[4]->GetQuestText(), "Play 0/1 games on Battle Royale Mode");
}

TEST_F(DailyQuestsManagerTest, ASaveWithoutStartingValuesKeepsItsStoredProgress) {
    for (int i = 0; i < 30; ++i) C::AddPlayedGameCounter(DinoType::Drinker, 0, 0);
    C::Save();
    StartManager();
    Restart();
    // Leaves a save that knows its progress but not where the counting began.
    for (int i = 0; i < M::kSlots; ++i) PlayerPrefs::DeleteKey(M::StartKey(i));
    PlayerPrefs::SetInt(M::ProgressKey(0), 1);
    M* m = StartManager();
    EXPECT_EQ(m->todayQuests[0]->current, 1);
    PlayMatch();
    EXPECT_EQ(m->todayQuests[0]->current, 2);
    // The starting value is worked back from the stored progress: 30 lifetime matches less 1
    // already counted give 29, and the match just played makes 31 - 29 = 2.
    EXPECT_EQ(PlayerPrefs::GetInt(M::StartKey(0)), 29);
}

TEST_F(DailyQuestsManagerTest, TheSecondAndThirdDaysTakeTheirListsAndANewDayClearsTheClaims) {
    M* m = StartManager();
    m->todayQuests[1]->setClaimed(true);
    Restart();
    // Midnight local time on the 15th is still 22:00 on the 14th in UTC, so this is day 1 only if
    // days are counted in local time.
    SetNow(2024, 3, 15, 0);
    m = StartManager();
    EXPECT_EQ(m->DayOfPlay(), 1);
    EXPECT_EQ(m->todayQuests[3]->GetQuestText(), "Play 0/2 games with Drinker");
    EXPECT_FALSE(m->todayQuests[1]->Claimed());
    Restart();
    SetNow(2024, 3, 16, 23);
    m = StartManager();
    EXPECT_EQ(m->todayQuests[2]->GetQuestText(), "Eat 0/5 Building");
}

TEST_F(DailyQuestsManagerTest, LaterDaysDrawFiveDifferentPoolQuestsAndKeepThemOnRestart) {
    StartManager();
    Restart();
    // Six days after the first start, past the days that have a fixed list, so the slots are drawn
    // from the pool.
    SetNow(2024, 3, 20, 12);
    M* m = StartManager();
    EXPECT_EQ(m->DayOfPlay(), 6);
    ASSERT_GE(m->dailyQuests.size(), 12u);
    std::set<int> indices;
    for (int i = 0; i < M::kSlots; ++i) {
        const int index = PlayerPrefs::GetInt(M::TodayQuestKey(i), -1);
        // A set drops repeats, so its size of five below proves that no quest was drawn twice.
        indices.insert(index);
        // The slot holds the pool's own quest object, found again through the saved index.
        EXPECT_EQ(m->todayQuests[static_cast<std::size_t>(i)],
                  m->dailyQuests[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(indices.size(), 5u);
    const auto texts = Texts(*m);
    Restart();
    m = StartManager();
    EXPECT_EQ(Texts(*m), texts);
}

TEST_F(DailyQuestsManagerTest, AStoredPoolIndexOutsideThePoolStopsTheSetUp) {
    Prefs::setFirstOpenTime(DateTime::Now().Date().AddDays(-10));
    // Matching the pinned date makes the manager load the stored indices instead of drawing new
    // ones.
    PlayerPrefs::SetInt("Today", 14);
    for (int i = 0; i < M::kSlots; ++i) PlayerPrefs::SetInt(M::TodayQuestKey(i), i);
    PlayerPrefs::SetInt(M::TodayQuestKey(2), 99);
    PlayerPrefs::SetInt(M::ProgressKey(0), 1);
    M* m = StartManager();
    EXPECT_TRUE(Logged("not in the pool"));
    // Slots ahead of the bad one, which is slot 2, were already filled when the set-up stopped.
    EXPECT_EQ(m->todayQuests[1], m->dailyQuests[1]);
    EXPECT_EQ(m->todayQuests[0]->current, 0);  // the progress was not loaded
}

TEST_F(DailyQuestsManagerTest, AClockSetBackBeforeTheFirstDayLeavesTheSlotsAsTheyWere) {
    Prefs::setFirstOpenTime(DateTime::Now().Date().AddDays(2));
    M* m = StartManager();
    EXPECT_EQ(m->DayOfPlay(), -1);
    // A negative day has no list, so the slots keep their blank quests, which have no text and
    // cannot be claimed after a match either.
    EXPECT_EQ(m->todayQuests[0]->GetQuestText(), "");
    PlayMatch();
    for (auto& q : m->todayQuests) EXPECT_FALSE(q->CanClaim());
}

// With a target of 0 and no progress, a bare "current has reached needed" test would hold at once,
// so completion has to ask for some progress too.
TEST(DailyQuestTest, NoProgressIsNeverClaimableEvenWithATargetOfZero) {
    PlayerPrefs::UseMemoryOnly();
    C::ResetStore();
    DailyQuest q = Quest(QuestType::PlayGames, 0);
    q.SetNeededAndCurrent();
    q.UpdateProgress();
    EXPECT_FALSE(q.Completed());
    EXPECT_FALSE(q.CanClaim());
}

TEST(DailyQuestTest, TextsShowProgressCappedAtTheTarget) {
    struct Case {
        DailyQuest quest;
        const char* text;
    };
    DailyQuest withHero = Quest(QuestType::PlayGamesWithHero, 3, 1);
    withHero.hero = DinoType::Rat;
    DailyQuest props = Quest(QuestType::DestroyProps, 10, 4);
    props.prop = ObjectType::Car;
    std::vector<Case> cases{
        {Quest(QuestType::PlayGames, 3, 5), "Play 3/3 games"},
        {withHero, "Play 1/3 games with Rat"},
        {Quest(QuestType::PlayNormal, 2, 2), "Play 2/2 games on Classic Mode"},
        {Quest(QuestType::PlayBattle, 2, 0), "Play 0/2 games on Battle Royale Mode"},
        {Quest(QuestType::KillAnyEnemyAnyHero, 20, 21), "Eat 20/20 enemies"},
        {props, "Eat 4/10 Car"},
        {Quest(static_cast<QuestType>(9), 1, 1), ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.quest.GetQuestText(), c.text);
        // Building the text lowers the stored progress itself and not just the number shown: the
        // first case goes from 5 to 3. The text must therefore be asked for before this check.
        EXPECT_LE(c.quest.current, c.quest.needed);
    }
}
}  // namespace
