#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

using namespace platform;

namespace {
using std::chrono::hours;
using std::chrono::seconds;

constexpr std::int64_t kHour = 3600 * DateTime::kTicksPerSecond;
constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;

DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind k = DateTimeKind::Utc) {
    auto value = DateTime::FromParts(y, mo, d, h, mi, s, k);
    EXPECT_TRUE(value.has_value()) << y << "-" << mo << "-" << d;
    return value.value_or(DateTime());
}

// Every test runs in a fixed time zone of UTC+3 and restores the OS afterwards.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { DateTime::SetOffsetOverride(hours{3}); }
    void TearDown() override {
        DateTime::SetOffsetOverride(std::nullopt);
        DateTime::SetNowOverride(std::nullopt);
        DateTime::SetClockOffset(std::chrono::seconds{0});
    }
};

TEST_F(DateTimeTest, TheClockOffsetMovesEveryReadingOfTheClock) {
    const DateTime pinned = *DateTime::FromParts(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime::SetNowOverride(pinned);
    DateTime::SetClockOffset(std::chrono::hours{-36});
    EXPECT_EQ(DateTime::UtcNow(), pinned.AddDays(-1.5));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), pinned.AddDays(-1.5));
    EXPECT_EQ(DateTime::ClockOffset(), std::chrono::hours{-36});
    DateTime::SetNowOverride(std::nullopt);
    const DateTime os = DateTime::UtcNow();
    DateTime::SetClockOffset(std::chrono::seconds{0});
    EXPECT_NEAR(DateTime::UtcNow().SecondsSince(os), 36 * 3600.0, 60) << "the OS clock moves too";
    DateTime::SetClockOffset(std::chrono::seconds{std::numeric_limits<std::int64_t>::max()});
    EXPECT_EQ(DateTime::UtcNow(), DateTime::MaxValue()) << "past the calendar: its end";
}

TEST_F(DateTimeTest, KnownUtcDatePacksToItsNumber) {
    const DateTime date = Make(2021, 2, 26);
    EXPECT_EQ(date.Ticks(), 637'498'944'000'000'000);
    EXPECT_EQ(date.ToBinary(), 5'249'184'962'427'387'904);  // ticks + 2^62

    const auto back = DateTime::ParseBinary("5249184962427387904");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->Ticks(), date.Ticks());
    EXPECT_EQ(Make(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
}

TEST_F(DateTimeTest, CalendarFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0},      {1900, 2, 28, 23, 0, 0}, {2000, 2, 29, 12, 30, 5},
        {2020, 12, 31, 1, 2, 3}, {2021, 3, 1, 0, 0, 59},  {9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        const DateTime t = Make(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
    EXPECT_EQ(Make(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::kTicksPerSecond - 1, DateTime::kMaxTicks);
}

TEST_F(DateTimeTest, RejectsFieldsThatAreNoDate) {
    const int bad[][6] = {{2021, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2021, 4, 31, 0, 0, 0},
                          {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2021, 13, 1, 0, 0, 0},
                          {2021, 0, 1, 0, 0, 0},  {2021, 1, 1, 24, 0, 0}, {2021, 1, 1, 0, 60, 0},
                          {2021, 1, 1, 0, 0, -1}};
    for (const auto& f : bad)
        EXPECT_FALSE(DateTime::FromParts(f[0], f[1], f[2], f[3], f[4], f[5]))
            << f[0] << "-" << f[1] << "-" << f[2];
}

TEST_F(DateTimeTest, KindBitsOfThePackedForm) {
    const std::int64_t ticks = Make(2021, 2, 26).Ticks();
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Unspecified).ToBinary(), ticks);
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(), ticks | kUtcBit);
    // Local: bit 63 set, so the number is negative, over the UTC tick count.
    const std::int64_t local = DateTime(ticks + 3 * kHour, DateTimeKind::Local).ToBinary();
    EXPECT_LT(local, 0);
    EXPECT_EQ(local & (kUtcBit - 1), ticks);
    EXPECT_EQ(static_cast<std::uint64_t>(local) >> 62, 2u);
}

TEST_F(DateTimeTest, PackedRoundTripKeepsTicksAndKind) {
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        for (std::int64_t ticks : {std::int64_t{0}, kHour, Make(2021, 2, 26, 13, 7, 9).Ticks() + 1234567,
                                   DateTime::kMaxTicks - kHour, DateTime::kMaxTicks}) {
            const DateTime value(ticks, kind);
            const auto back = DateTime::ParseBinary(std::to_string(value.ToBinary()));
            ASSERT_TRUE(back) << ticks;
            EXPECT_EQ(back->Ticks(), ticks) << static_cast<int>(kind);
            EXPECT_EQ(back->Kind(), kind);
        }
    }
}

TEST_F(DateTimeTest, LocalTimeIsReadWithTheCurrentOffset) {
    // Written at UTC+3 at 03:00 local, read after moving to UTC+5: the same
    // instant, now 05:00 on the wall clock.
    const std::int64_t packed = Make(2021, 2, 26, 3, 0, 0, DateTimeKind::Local).ToBinary();
    DateTime::SetOffsetOverride(hours{5});
    const auto back = DateTime::FromBinary(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(back->Ticks(), Make(2021, 2, 26, 5).Ticks());
    EXPECT_EQ(back->ToUniversalTime().Ticks(), Make(2021, 2, 26).Ticks());

    // Local midnight of year 1 at UTC+3 lies before the UTC calendar starts; it
    // still packs, and a reader further west sees the calendar's first instant.
    DateTime::SetOffsetOverride(hours{3});
    const std::int64_t localMin = DateTime(0, DateTimeKind::Local).ToBinary();
    EXPECT_EQ(DateTime::FromBinary(localMin)->Ticks(), 0);
    DateTime::SetOffsetOverride(hours{1});
    EXPECT_EQ(DateTime::FromBinary(localMin)->Ticks(), 0);
    DateTime::SetOffsetOverride(hours{14});
    EXPECT_EQ(DateTime::FromBinary(localMin)->Ticks(), 11 * kHour);
}

TEST_F(DateTimeTest, RejectsTextAndNumbersThatAreNoPackedDate) {
    for (const char* text : {"", "abc", "12a", " 12", "12 ", "+12", "1.5", "9223372036854775808",
                             "3155378976000000000" /* one tick past the calendar */})
        EXPECT_FALSE(DateTime::ParseBinary(text)) << '"' << text << '"';
    EXPECT_FALSE(DateTime::FromBinary((DateTime::kMaxTicks + 1) | kUtcBit));
    EXPECT_TRUE(DateTime::ParseBinary("0"));
    EXPECT_TRUE(DateTime::ParseBinary("-8587072074427387904"));  // a local time
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndLocal) {
    const DateTime utc = Make(2021, 2, 26, 22);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Ticks(), Make(2021, 2, 27, 1).Ticks());
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());

    // Unspecified is local when going to UTC and UTC when going to local.
    const DateTime plain(utc.Ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain.ToUniversalTime().Ticks(), utc.Ticks() - 3 * kHour);
    EXPECT_EQ(plain.ToLocalTime().Ticks(), utc.Ticks() + 3 * kHour);

    // The ends of the calendar clamp instead of wrapping.
    EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST_F(DateTimeTest, NowFollowsTheOverrideAndTheSystemClock) {
    DateTime::SetNowOverride(Make(2021, 2, 26, 10));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), Make(2021, 2, 26, 10).Ticks());
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().Ticks(), Make(2021, 2, 26, 13).Ticks());

    DateTime::SetNowOverride(std::nullopt);
    EXPECT_NEAR(DateTime::UtcNow().ToUnixSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST_F(DateTimeTest, ArithmeticAndMidnight) {
    EXPECT_EQ(Make(2020, 2, 28, 18).AddDays(1).Ticks(), Make(2020, 2, 29, 18).Ticks());
    EXPECT_EQ(Make(2021, 12, 31, 23, 59, 59).AddSeconds(1).Ticks(), Make(2022, 1, 1).Ticks());
    EXPECT_EQ(Make(2021, 3, 1).AddDays(-1).Day(), 28);
    EXPECT_EQ(Make(2021, 3, 1).AddSeconds(-0.5).Ticks(), Make(2021, 3, 1).Ticks() - 5'000'000);
    EXPECT_DOUBLE_EQ(Make(2021, 3, 2, 0, 0, 30).SecondsSince(Make(2021, 3, 1)), 86'430.0);

    const DateTime late(Make(2021, 2, 26, 23, 59, 59).Ticks() + 9'999'999, DateTimeKind::Local);
    EXPECT_EQ(late.Date().Ticks(), Make(2021, 2, 26).Ticks());
    EXPECT_EQ(late.Date().Kind(), DateTimeKind::Local);

    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::MaxValue().AddDays(-1e300).Ticks(), 0);
    EXPECT_EQ(Make(2021, 1, 1).AddTicks(INT64_MAX).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(Make(2021, 1, 1).AddTicks(INT64_MIN).Ticks(), 0);
}

TEST_F(DateTimeTest, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(86'400).Ticks(), Make(1970, 1, 2).Ticks());
    EXPECT_EQ(DateTime::FromUnixSeconds(86'400).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'614'297'600).Ticks(), Make(2021, 2, 26).Ticks());
    EXPECT_DOUBLE_EQ(Make(1970, 1, 1).ToUnixSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(Make(1970, 1, 1, 0, 0, 0, DateTimeKind::Local).ToUnixSeconds(), -10'800.0);
    EXPECT_DOUBLE_EQ(Make(1970, 1, 1, 0, 0, 0, DateTimeKind::Unspecified).ToUnixSeconds(), -10'800.0);
    EXPECT_DOUBLE_EQ(DateTime::FromUnixSeconds(1.25).ToUnixSeconds(), 1.25);
}

// Without an override the offset comes from the OS time zone, DST included.
TEST_F(DateTimeTest, OffsetFromTheOperatingSystem) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    DateTime::SetOffsetOverride(std::nullopt);

    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    EXPECT_EQ(DateTime::UtcOffsetAt(Make(2021, 1, 15).Ticks()), hours{-5});
    EXPECT_EQ(DateTime::UtcOffsetAt(Make(2021, 7, 15).Ticks()), hours{-4});
    const DateTime summerNoon = Make(2021, 7, 15, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerNoon.ToUniversalTime().Ticks(), Make(2021, 7, 15, 16).Ticks());
    EXPECT_EQ(DateTime::FromBinary(summerNoon.ToBinary())->Ticks(), summerNoon.Ticks());
    EXPECT_EQ(Make(2021, 1, 15, 12).ToLocalTime().Hour(), 7);

    ::setenv("TZ", "XYZ-3", 1);  // POSIX sign: three hours east of UTC
    ::tzset();
    EXPECT_EQ(DateTime::UtcOffsetAt(Make(2021, 1, 15).Ticks()), seconds{3 * 3600});

    if (saved) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}
}  // namespace
