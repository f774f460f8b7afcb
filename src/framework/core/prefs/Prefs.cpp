#include "framework/core/prefs/Prefs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAppPauseEventArgs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefCounter.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

namespace {
enum class Read { Absent, Bad, Good };

// Reads a stored packed date-time: Absent for a missing or empty text, Bad for
// text that is not a packed date-time (including numbers past the calendar).
Read ReadDate(const char* key, DateTime& out) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return Read::Absent;
    const auto parsed = DateTime::ParseBinary(text);
    if (!parsed) return Read::Bad;
    out = *parsed;
    return Read::Good;
}

void WriteDate(const char* key, const DateTime& value) {
    PlayerPrefs::SetString(key, std::to_string(value.ToBinary()));
}

// The last-open and last-pause times: cached once read; the current local
// time (not cached) while nothing usable is stored.
DateTime ReadCached(const char* key, DateTime& cache) {
    if (cache != DateTime::MinValue()) return cache;
    DateTime value;
    if (ReadDate(key, value) != Read::Good) return DateTime::Now();
    cache = value;
    return value;
}

void WriteCached(const char* key, DateTime& cache, const DateTime& value) {
    cache = value;
    WriteDate(key, value);
    PlayerPrefs::Save();
}
}  // namespace

void Prefs::InitTimes() {
    if (initialized_) return;
    initialized_ = true;

    UpdateOldKeys();
    Events::EventSystem::RegisterEventListener(Events::HalvornEvent::OnAppPause,
                                               Events::EventSystem::Listener::Bind<&OnAppPause>(), true);

    // One reading of the clock for the whole update, so a first start records
    // the same instant as its first and its last open.
    const DateTime now = DateTime::UtcNow();
    ManualSetFirstOpenTime(now);  // only the very first start writes
    timeSinceLastOpen_ = TimeSpan(now.Ticks() - LastOpenTime().Ticks());
    SetLastOpenTime(now);
    SetOpenCount(PrefCounter::Add(OpenCount(), 1));
}

void Prefs::UpdateOldKeys() {
    if (PlayerPrefs::HasKey(kLegacyFirstOpenTimeKey)) {
        DateTime legacy;
        // An unusable legacy date is dropped, and nothing else moves this
        // start; the open count follows on the next one.
        if (ReadDate(kLegacyFirstOpenTimeKey, legacy) != Read::Good) {
            PlayerPrefs::DeleteKey(kLegacyFirstOpenTimeKey);
            return;
        }
        // The legacy key stays: the game's own preferences still read it.
        ManualSetFirstOpenTime(legacy);
    }
    if (PlayerPrefs::HasKey(kLegacyOpenCountKey)) {
        SetOpenCount(PlayerPrefs::GetInt(kLegacyOpenCountKey));
        PlayerPrefs::DeleteKey(kLegacyOpenCountKey);
    }
    PlayerPrefs::Save();
}

void Prefs::OnAppPause(const Events::EventArgs* args) {
    const auto* pause = dynamic_cast<const Events::OnAppPauseEventArgs*>(args);
    if (pause && pause->nowPaused) SetLastPauseTime(DateTime::UtcNow());
}

DateTime Prefs::FirstOpenTime() {
    if (cachedFirstOpenTime_ != DateTime::MinValue()) return cachedFirstOpenTime_;
    DateTime value;
    switch (ReadDate(kFirstOpenTimeKey, value)) {
        case Read::Absent:
            return DateTime::MinValue();
        case Read::Bad:
            return DateTime::Now();
        case Read::Good:
            break;
    }
    cachedFirstOpenTime_ = value;
    return value;
}

void Prefs::ManualSetFirstOpenTime(const DateTime& date) {
    if (PlayerPrefs::HasKey(kFirstOpenTimeKey)) return;
    WriteDate(kFirstOpenTimeKey, date);
    PlayerPrefs::Save();
}

DateTime Prefs::LastOpenTime() { return ReadCached(kLastOpenTimeKey, cachedLastOpenTime_); }
void Prefs::SetLastOpenTime(const DateTime& value) {
    WriteCached(kLastOpenTimeKey, cachedLastOpenTime_, value);
}
DateTime Prefs::LastPauseTime() { return ReadCached(kLastPauseTimeKey, cachedLastPauseTime_); }
void Prefs::SetLastPauseTime(const DateTime& value) {
    WriteCached(kLastPauseTimeKey, cachedLastPauseTime_, value);
}

int Prefs::OpenCount() {
    if (cachedOpenCount_ == -1) cachedOpenCount_ = PlayerPrefs::GetInt(kOpenCountKey, 0);
    return cachedOpenCount_;
}

void Prefs::SetOpenCount(int value) {
    cachedOpenCount_ = value;
    PlayerPrefs::SetInt(kOpenCountKey, value);
    PlayerPrefs::Save();
}

void Prefs::AddToOpenCount(int count) { SetOpenCount(PrefCounter::Add(OpenCount(), count)); }

DateTime Prefs::FromEpochTime(std::int64_t unixTime) {
    // Clamped before scaling so that no second count overflows the ticks.
    constexpr std::int64_t kMin = -DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
    constexpr std::int64_t kMax =
        (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    const std::int64_t seconds = std::clamp(unixTime, kMin, kMax);
    return DateTime(DateTime::kUnixEpochTicks + seconds * DateTime::kTicksPerSecond, DateTimeKind::Utc);
}

std::int64_t Prefs::ToEpochTime(const DateTime& date) {
    const DateTime utc = date.ToUniversalTime();
    const double seconds = static_cast<double>(utc.Ticks() - DateTime::kUnixEpochTicks) /
                           static_cast<double>(DateTime::kTicksPerSecond);
    // Round half to even, independent of the floating-point rounding mode.
    double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int64_t>(whole);
}

void Prefs::ResetForTests() {
    initialized_ = false;
    cachedFirstOpenTime_ = DateTime::MinValue();
    cachedLastOpenTime_ = DateTime::MinValue();
    cachedLastPauseTime_ = DateTime::MinValue();
    cachedOpenCount_ = -1;
    timeSinceLastOpen_ = TimeSpan::min();
}

}  // namespace Halvorn::Core::Utilities
