#include "platform/system/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
using std::chrono::days;
using std::chrono::seconds;

constexpr std::int64_t kKindUtc = std::int64_t{1} << 62;
constexpr std::uint64_t kKindLocal = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksMask = kKindUtc - 1;
// Days from 0001-01-01 to 1970-01-01, the epoch of the calendar types.
constexpr std::int64_t kEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// Test overrides, atomic because SDK worker threads may ask for the time too.
std::atomic<bool> nowOverridden{false};
std::atomic<std::int64_t> nowOverrideTicks{0};
std::atomic<bool> offsetOverridden{false};
std::atomic<std::int64_t> offsetOverrideSeconds{0};
// --clock-offset: the device clock as if it were set this far ahead.
std::atomic<std::int64_t> clockOffsetTicks{0};

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{days{ticks / DateTime::kTicksPerDay - kEpochDays}}};
}

// A span in seconds as whole ticks, limited to the calendar's length so that
// adding it to any date cannot overflow. Converted on its own rather than
// summed with a date in floating point, where ticks of today's dates no longer
// fit the 53-bit mantissa. NaN is no time at all.
std::int64_t SpanTicks(double seconds) {
    const double ticks = seconds * DateTime::kTicksPerSecond;
    if (std::isnan(ticks)) return 0;
    if (ticks >= static_cast<double>(DateTime::kMaxTicks)) return DateTime::kMaxTicks;
    if (ticks <= -static_cast<double>(DateTime::kMaxTicks)) return -DateTime::kMaxTicks;
    return std::llround(ticks);
}

// The UTC ticks of a device-local wall time. The offset depends on the instant,
// which is what we are looking for: guess with the wall time itself, then
// correct once with the offset at the guessed instant (enough across a DST step).
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    const std::int64_t guess =
        localTicks - DateTime::UtcOffsetAt(localTicks).count() * DateTime::kTicksPerSecond;
    return localTicks - DateTime::UtcOffsetAt(guess).count() * DateTime::kTicksPerSecond;
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    using namespace std::chrono;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;  // Feb 30, Apr 31, Feb 29 of a common year
    const std::int64_t dayIndex = sys_days{ymd}.time_since_epoch().count() + kEpochDays;
    const std::int64_t secs = (std::int64_t{hour} * 60 + minute) * 60 + second;
    return DateTime(dayIndex * kTicksPerDay + secs * kTicksPerSecond, kind);
}

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day())); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands are inside +-2^62, so the sum cannot overflow before clamping.
    if (ticks > kMaxTicks) return DateTime(kMaxTicks, kind_);
    if (ticks < -kMaxTicks) return DateTime(0, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(SpanTicks(seconds)); }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + UtcOffsetAt(ticks_).count() * kTicksPerSecond, DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc:
            return ticks_ | kKindUtc;
        case DateTimeKind::Local: {
            // Not clamped: the unpacking adds the same offset back. A local time
            // within a day of year 1 can sit before the UTC start of the
            // calendar; it wraps to the top of the 62-bit range.
            std::int64_t utc = LocalToUtcTicks(ticks_);
            if (utc < 0) utc += kKindUtc;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kKindLocal);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
    std::int64_t ticks = packed & kTicksMask;
    if ((static_cast<std::uint64_t>(packed) & kKindLocal) == 0) {
        if (ticks > kMaxTicks) return std::nullopt;
        return DateTime(ticks, (packed & kKindUtc) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }
    // Local (kind 2; kind 3 is read as local too). Undo the wrap of ToBinary.
    if (ticks > kKindUtc - kTicksPerDay) ticks -= kKindUtc;
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    const std::int64_t instant = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    return DateTime(ticks + UtcOffsetAt(instant).count() * kTicksPerSecond, DateTimeKind::Local);
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text) {
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, packed);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return FromBinary(packed);
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ToUniversalTime().ticks_ - kUnixEpochTicks) / kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc).AddTicks(SpanTicks(seconds));
}

DateTime DateTime::UtcNow() {
    const std::int64_t shift = clockOffsetTicks.load();
    if (nowOverridden.load()) return DateTime(nowOverrideTicks.load(), DateTimeKind::Utc).AddTicks(shift);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc).AddTicks(shift);
}

void DateTime::SetClockOffset(seconds offset) {
    // Past the calendar either way AddTicks clamps; the product must not overflow first.
    constexpr std::int64_t kLimit = kMaxTicks / kTicksPerSecond;
    clockOffsetTicks.store(std::clamp<std::int64_t>(offset.count(), -kLimit, kLimit) * kTicksPerSecond);
}

seconds DateTime::ClockOffset() { return seconds{clockOffsetTicks.load() / kTicksPerSecond}; }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

seconds DateTime::UtcOffsetAt(std::int64_t utcTicks) {
    if (offsetOverridden.load()) return seconds{offsetOverrideSeconds.load()};
    std::int64_t secs = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
    if (utcTicks < kUnixEpochTicks && (utcTicks - kUnixEpochTicks) % kTicksPerSecond != 0) --secs;
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return seconds{0};
    return seconds{tm.tm_gmtoff};
}

void DateTime::SetNowOverride(std::optional<DateTime> utcNow) {
    nowOverrideTicks.store(utcNow ? utcNow->Ticks() : 0);
    nowOverridden.store(utcNow.has_value());
}

void DateTime::SetOffsetOverride(std::optional<seconds> offset) {
    offsetOverrideSeconds.store(offset ? offset->count() : 0);
    offsetOverridden.store(offset.has_value());
}

std::string DateTime::ToRoundTripString() const {
    const DateTime wall = kind_ == DateTimeKind::Utc ? *this : ToLocalTime();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", wall.Year(), wall.Month(), wall.Day(),
                    wall.Hour(), wall.Minute(), wall.Second(), wall.ticks_ % kTicksPerSecond);
    if (kind_ == DateTimeKind::Utc) return text + "Z";
    const long long offset = UtcOffsetAt(LocalToUtcTicks(wall.ticks_)).count() / 60;
    const long long minutes = offset < 0 ? -offset : offset;
    return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    auto digits = [&](std::size_t at, std::size_t count) -> std::optional<int> {
        if (at + count > text.size()) return std::nullopt;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    const auto hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    if (!year || !month || !day || !hour || !minute || !second || text.size() < 19 || text[4] != '-' ||
        text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto parts = FromParts(*year, *month, *day, *hour, *minute, *second);
    if (!parts) return std::nullopt;
    std::int64_t ticks = parts->Ticks();
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        std::int64_t scale = kTicksPerSecond;
        std::size_t end = ++at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == at || end - at > 7) return std::nullopt;
        for (std::size_t i = at; i < end; ++i) {
            scale /= 10;
            ticks += (text[i] - '0') * scale;
        }
        at = end;
    }
    const std::string_view zone = text.substr(at);
    if (zone.empty()) return DateTime(ticks, DateTimeKind::Local);
    if (zone == "Z") return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    const auto oh = digits(at + 1, 2), om = digits(at + 4, 2);
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !oh || !om || *oh > 14 ||
        *om > 59)
        return std::nullopt;
    const std::int64_t offset = (*oh * 60LL + *om) * 60 * kTicksPerSecond * (zone[0] == '-' ? -1 : 1);
    return DateTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace platform
