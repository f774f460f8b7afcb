#include "progression/wallet/Prefs.h"

#include <gtest/gtest.h>

#include <string>

#include "progression/ProgressionFixture.h"

using namespace platform;

namespace {
class PrefsTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        PinClock(2024, 5, 10, 15, 3);
    }
};

TEST_F(PrefsTest, FirstOpenTimeIsWrittenOnceAsALocalDate) {
    const DateTime first = DateTime::Now().Date();
    Prefs::setFirstOpenTime(first);
    Prefs::setFirstOpenTime(first.AddDays(3));
    EXPECT_EQ(Prefs::FirstOpenTime(), first);
    EXPECT_EQ(Prefs::FirstOpenTime().Kind(), DateTimeKind::Local);
    const long long packed = std::stoll(PlayerPrefs::GetString("FirstOpenTime"));
    EXPECT_EQ(static_cast<unsigned long long>(packed) >> 62, 2u);  // local kind in the top bits
}

TEST_F(PrefsTest, DatesFallBackToMinimumWhenAbsentAndToNowWhenUnreadable) {
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::MinValue());
    PlayerPrefs::SetString("FirstOpenTime", "");
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::MinValue());
    PlayerPrefs::SetString("FirstOpenTime", "yesterday");
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::Now());
    PlayerPrefs::SetString("LastExitTime", "12x");
    EXPECT_EQ(Prefs::LastExitTime(), DateTime::Now());
}

TEST_F(PrefsTest, LastExitTimeIsWrittenEveryTime) {
    const DateTime a = DateTime::Now();
    Prefs::setLastExitTime(a);
    Prefs::setLastExitTime(a.AddDays(1));
    EXPECT_EQ(Prefs::LastExitTime(), a.AddDays(1));
}

TEST_F(PrefsTest, ReservedCountersReadZeroUntilSet) {
    struct Counter {
        const char* key;
        int (*get)();
        void (*set)(int);
    };
    const Counter counters[] = {
        {"SessionCount", &Prefs::SessionCount, &Prefs::setSessionCount},
        {"ReturnsToGame", &Prefs::ReturnsToGame, &Prefs::setReturnsToGame},
        {"InterstitialOpenedCount", &Prefs::InterstitialOpenedCount, &Prefs::setInterstitialOpenedCount},
        {"RewardedAdRewardedCount", &Prefs::RewardedAdRewardedCount, &Prefs::setRewardedAdRewardedCount},
    };
    int v = 1;
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        c.set(++v);
        EXPECT_EQ(c.get(), v);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), v);
    }
}
}  // namespace
