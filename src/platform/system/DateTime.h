// A calendar date and time with its kind, and the packed 64-bit form in which
// the preference store keeps dates (as decimal text):
//   bits 0..61  ticks of 100 ns since 0001-01-01 00:00:00
//   bits 62..63 kind: 0 unspecified, 1 UTC, 2 local
// A local time is packed as its UTC tick count and unpacked with the device's
// current time zone, so a date written before the player travels still names
// the same instant afterwards.
#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    // Ticks outside 0001-01-01 .. 9999-12-31 are clamped to the nearest end.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0           ? 0
                 : ticks > kMaxTicks ? kMaxTicks
                                     : ticks),
          kind_(kind) {}

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    // Empty when the fields do not name a real date and time (Feb 30, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }  // midnight, same kind

    // Results past either end of the calendar are clamped to it.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    // this - earlier, in seconds, on the raw tick counts: the kinds are not
    // reconciled, so compare values of the same kind.
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
    }

    // UTC stays; local and unspecified are taken as device-local wall time.
    DateTime ToUniversalTime() const;
    // Local stays; UTC and unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    std::int64_t ToBinary() const;
    // Empty when the number cannot come from ToBinary (ticks past the calendar).
    static std::optional<DateTime> FromBinary(std::int64_t packed);
    // The stored text form: a whole decimal integer, optionally negative, and
    // nothing else. Empty when the text is not one or does not unpack.
    static std::optional<DateTime> ParseBinary(std::string_view text);

    // Seconds since 1970-01-01 00:00:00 UTC (local and unspecified as local).
    double ToUnixSeconds() const;
    static DateTime FromUnixSeconds(double seconds);  // UTC kind

    // The round-trip text "2026-12-23T15:48:30.1234567+01:00": the local wall
    // time with seven fractional digits and the device's offset at that
    // instant (UTC values end in "Z"). Parsing takes an offset or "Z" and gives
    // a local time; without either the text is taken as local wall time.
    // Empty when the text is not of that form.
    std::string ToRoundTripString() const;
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // The one wall clock of the program: the OS clock (or a test's pinned
    // instant) moved by the clock offset.
    static DateTime UtcNow();
    static DateTime Now();  // local kind
    // `--clock-offset`: every reading of the clock is this far ahead (or behind).
    static void SetClockOffset(std::chrono::seconds offset);
    static std::chrono::seconds ClockOffset();

    // The device's offset from UTC at a UTC instant, from the OS time zone
    // (DST included) unless a test fixed it.
    static std::chrono::seconds UtcOffsetAt(std::int64_t utcTicks);
    // Tests pin the clock and the time zone; nullopt returns to the OS.
    static void SetNowOverride(std::optional<DateTime> utcNow);
    static void SetOffsetOverride(std::optional<std::chrono::seconds> offset);

    // Equality and order look at the instant's ticks only, not at the kind.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
