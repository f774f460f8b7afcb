/*
 * Checks how the preferences layer records opening and pause times, counts starts, carries older
 * keys over and converts dates to epoch seconds. PlayerPrefs holds what survives a restart, while
 * Prefs and the two wrapper types keep values cached in memory, and several checks depend on
 * telling the two apart. NewProcess drops the in-memory part of Prefs and moves the clock, so an
 * InitTimes after it acts as another start on the same stored data. Pauses are reported through
 * EventSystem instead of a direct call.
 */
#include "framework/core/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAppPauseEventArgs.h"
#include "framework/core/prefs/BoolPP.h"
#include "framework/core/prefs/StringPP.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

using namespace Halvorn::Core::Utilities;
using Halvorn::Core::Events::EventSystem;
using Halvorn::Core::Events::HalvornEvent;
using Halvorn::Core::Events::OnAppPauseEventArgs;

namespace {
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc).value();
}
// Dates are stored as the decimal text of ToBinary, so comparing in this form checks the exact
// string in the store.
std::string Packed(const DateTime& t) { return std::to_string(t.ToBinary()); }

// A fresh preference store and a pinned clock; each InitTimes() after
// NewProcess() is one start of the game on the same install.
class FrameworkPrefsTest : public ::testing::Test {
protected:
    // The two-hour offset exposes a mix-up of local and UTC time, which would put a result 7200
    // seconds off. Memory-only preferences keep the tests away from stored ones.
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        EventSystem::ResetForTests();
        DateTime::SetOffsetOverride(std::chrono::hours{2});
        NewProcess(Utc(2024, 5, 1, 8));
    }
    void TearDown() override {
        Prefs::ResetForTests();
        EventSystem::ResetForTests();
        DateTime::SetNowOverride(std::nullopt);
        DateTime::SetOffsetOverride(std::nullopt);
    }
    // Forgets the cached dates and the mark that InitTimes has already run, but leaves PlayerPrefs
    // alone. That difference is what makes the next InitTimes a restart and not a fresh install.
    void NewProcess(const DateTime& now) {
        Prefs::ResetForTests();
        DateTime::SetNowOverride(now);
    }
};
}  // namespace

TEST_F(FrameworkPrefsTest, FirstAndSecondStart) {
    const DateTime first = Utc(2024, 5, 1, 8);
    Prefs::InitTimes();
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kFirstOpenTimeKey), Packed(first));
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kLastOpenTimeKey), Packed(first));
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kOpenCountKey), 1);
    EXPECT_EQ(Prefs::FirstOpenTime().Kind(), DateTimeKind::Utc);

    // Calling again in the same process changes nothing.
    DateTime::SetNowOverride(first.AddSeconds(5));
    Prefs::InitTimes();
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kOpenCountKey), 1);
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kLastOpenTimeKey), Packed(first));

    // 26 hours and 7 seconds after the first start is 2 May, 10:00:07 UTC.
    const DateTime second = first.AddSeconds(3600 * 26 + 7);
    NewProcess(second);
    Prefs::InitTimes();
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kFirstOpenTimeKey), Packed(first));
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kLastOpenTimeKey), Packed(second));
    EXPECT_EQ(Prefs::OpenCount(), 2);
    // The stored last opening is already overwritten with the second start here, so the interval
    // of 93607 seconds has to be taken from the old value before it is replaced.
    EXPECT_EQ(Prefs::TimeSinceLastOpen(), std::chrono::seconds(3600 * 26 + 7));
    EXPECT_EQ(Prefs::FirstOpenTime(), first);
    EXPECT_EQ(Prefs::LastOpenTime(), second);
}

TEST_F(FrameworkPrefsTest, LegacyKeysAreCarriedOver) {
    const DateTime legacyFirst = Utc(2020, 1, 2, 3, 4, 5);
    const DateTime now = Utc(2024, 5, 1, 8);
    struct Case {
        const char* name;
        const char* legacyFirstOpen;  // null: absent
        int legacyOpenCount;          // -1: absent
        std::string expectFirstOpen;
        bool expectLegacyFirstKept;
        int expectCount;
        // False either because the count was consumed or because it was absent from the beginning,
        // as in the first case.
        bool expectLegacyCountKept;
    };
    // Kept in a named variable because the cases hold its c_str(), which must stay valid until the
    // loop ends.
    const std::string legacyText = Packed(legacyFirst);
    const Case cases[] = {
        {"valid date is copied and kept", legacyText.c_str(), -1, Packed(legacyFirst), true, 1, false},
        {"valid date and count", legacyText.c_str(), 7, Packed(legacyFirst), true, 8, false},
        {"count alone", nullptr, 7, Packed(now), false, 8, false},
        // An unusable date is deleted and the count waits for the next start.
        {"text abc", "abc", 7, Packed(now), false, 1, true},
        {"empty text", "", 7, Packed(now), false, 1, true},
        {"number past the calendar", "4611686018427387903", 7, Packed(now), false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the stored keys and the in-memory state have to go, or a case would find the first
        // opening recorded by the one before it.
        PlayerPrefs::DeleteAll();
        NewProcess(now);
        if (c.legacyFirstOpen) PlayerPrefs::SetString(Prefs::kLegacyFirstOpenTimeKey, c.legacyFirstOpen);
        if (c.legacyOpenCount >= 0) PlayerPrefs::SetInt(Prefs::kLegacyOpenCountKey, c.legacyOpenCount);

        Prefs::InitTimes();
        EXPECT_EQ(PlayerPrefs::GetString(Prefs::kFirstOpenTimeKey), c.expectFirstOpen);
        EXPECT_EQ(PlayerPrefs::HasKey(Prefs::kLegacyFirstOpenTimeKey), c.expectLegacyFirstKept);
        // A carried count replaces the stored one and then this start is added, so 7 becomes 8.
        // Where the date was unusable the count begins afresh at 1.
        EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kOpenCountKey), c.expectCount);
        EXPECT_EQ(PlayerPrefs::HasKey(Prefs::kLegacyOpenCountKey), c.expectLegacyCountKept);
    }
}

TEST_F(FrameworkPrefsTest, ACountLeftBehindByABadDateMovesOnTheNextStart) {
    PlayerPrefs::SetString(Prefs::kLegacyFirstOpenTimeKey, "abc");
    PlayerPrefs::SetInt(Prefs::kLegacyOpenCountKey, 7);
    // This start removes the bad date and stores a count of 1. The second start then finds no
    // legacy date, so nothing holds the 7 back any more; without the carry-over the count would
    // end at 2.
    Prefs::InitTimes();
    NewProcess(Utc(2024, 5, 2));
    Prefs::InitTimes();
    EXPECT_EQ(Prefs::OpenCount(), 8);  // replaced by the legacy 7, then this start
    EXPECT_FALSE(PlayerPrefs::HasKey(Prefs::kLegacyOpenCountKey));
}

TEST_F(FrameworkPrefsTest, PausingRecordsTheTimeAndResumingDoesNot) {
    Prefs::InitTimes();
    const DateTime pausedAt = Utc(2024, 5, 1, 9);
    DateTime::SetNowOverride(pausedAt);
    const OnAppPauseEventArgs pause(true), resume(false);
    EventSystem::CallEvent(HalvornEvent::OnAppPause, &pause);
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kLastPauseTimeKey), Packed(pausedAt));

    // The clock moves on a minute so that a wrong write would show as 09:01. Neither a resume nor
    // an event without a record may touch the stored 09:00.
    DateTime::SetNowOverride(pausedAt.AddSeconds(60));
    EventSystem::CallEvent(HalvornEvent::OnAppPause, &resume);
    EventSystem::CallEvent(HalvornEvent::OnAppPause, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::kLastPauseTimeKey), Packed(pausedAt));
    EXPECT_EQ(Prefs::OpenCount(), 1);  // a resume is not an open
}

TEST_F(FrameworkPrefsTest, UnreadableDatesFallBackWithoutBeingCached) {
    const DateTime now = Utc(2024, 5, 1, 8);
    // InitTimes is deliberately not called in this test, so the getters meet an empty store.
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::MinValue());  // never recorded
    EXPECT_EQ(Prefs::LastOpenTime(), DateTime::Now());        // absent: now, local
    EXPECT_EQ(Prefs::LastOpenTime().Kind(), DateTimeKind::Local);

    PlayerPrefs::SetString(Prefs::kFirstOpenTimeKey, "not a number");
    // Text that is present but unreadable yields the current time, whereas the absent key above
    // yielded MinValue. The pinned clock makes two separate calls to Now equal.
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::Now());
    // Not cached: a good value written later is read.
    PlayerPrefs::SetString(Prefs::kFirstOpenTimeKey, Packed(now));
    EXPECT_EQ(Prefs::FirstOpenTime(), now);
    // Cached now: later writes by others are not seen.
    PlayerPrefs::SetString(Prefs::kFirstOpenTimeKey, Packed(now.AddDays(1)));
    EXPECT_EQ(Prefs::FirstOpenTime(), now);
}

TEST_F(FrameworkPrefsTest, EpochConversions) {
    EXPECT_EQ(Prefs::ToEpochTime(Utc(1970, 1, 1)), 0);
    EXPECT_EQ(Prefs::FromEpochTime(86400), Utc(1970, 1, 2));
    EXPECT_EQ(Prefs::FromEpochTime(86400).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Prefs::ToEpochTime(Prefs::FromEpochTime(1'700'000'000)), 1'700'000'000);
    // A local date is taken as device time (UTC+2 here).
    EXPECT_EQ(Prefs::ToEpochTime(DateTime(Utc(1970, 1, 1, 2).Ticks(), DateTimeKind::Local)), 0);

    // Halves go to the even neighbour; everything else to the nearest.
    const std::pair<double, std::int64_t> rounding[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {1'700'000'001.5, 1'700'000'002},
        {1'700'000'002.5, 1'700'000'002},
        {-0.5, 0},
        {-1.5, -2},
        {0.4999999, 0},
        {2.5000001, 3},
        {-2.6, -3},
    };
    for (const auto& [seconds, expected] : rounding) {
        // One second is ten million ticks. The cast truncates toward zero, so half a tick is added
        // away from zero first; otherwise a product that lands just under a whole tick, as
        // 0.4999999 might, would lose one.
        const auto ticks = static_cast<std::int64_t>(seconds * 1e7 + (seconds < 0 ? -0.5 : 0.5));
        EXPECT_EQ(Prefs::ToEpochTime(Utc(1970, 1, 1).AddTicks(ticks)), expected) << seconds;
    }
}

TEST_F(FrameworkPrefsTest, BoolPPReadsOnlyOneAsTrue) {
    BoolPP absent("sw_absent");
    EXPECT_FALSE(absent.Value());
    BoolPP withDefault("sw_default");
    // The default applies because the key is absent; without one an absent key reads as false.
    withDefault.SetDefaultValue(true);
    EXPECT_TRUE(withDefault.Value());

    // A stored 2 is false, so the test is equality with 1 and not the usual check for non-zero.
    PlayerPrefs::SetInt("sw_two", 2);
    EXPECT_FALSE(BoolPP("sw_two").Value());
    PlayerPrefs::SetInt("sw_one", 1);
    EXPECT_TRUE(BoolPP("sw_one").Value());

    BoolPP writer("sw_w"), reader("sw_w");
    // This read is needed before the write: it fills the reader's cache, which then hides the
    // stored 1 from it.
    EXPECT_FALSE(reader.Value());  // cached as false
    writer.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("sw_w"), 1);
    EXPECT_FALSE(reader.Value());  // each wrapper keeps its own cache
    EXPECT_TRUE(writer.Value());
}

TEST_F(FrameworkPrefsTest, StringPPReadsAbsentAsEmpty) {
    StringPP s("label");
    EXPECT_EQ(s.Value(), "");
    s.SetValue("hello");
    EXPECT_EQ(PlayerPrefs::GetString("label"), "hello");
    // A new wrapper has nothing cached, so the text must come from the store.
    EXPECT_EQ(StringPP("label").Value(), "hello");
}

TEST_F(FrameworkPrefsTest, TheOpenCountStopsAtTheTop) {
    // This is the largest 32-bit signed value. One more start would overflow it, so both InitTimes
    // and AddToOpenCount have to hold the count here instead of wrapping to a negative number.
    PlayerPrefs::SetInt(Prefs::kOpenCountKey, 2147483647);
    Prefs::InitTimes();
    EXPECT_EQ(Prefs::OpenCount(), 2147483647);
    Prefs::AddToOpenCount(5);
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kOpenCountKey), 2147483647);
}
