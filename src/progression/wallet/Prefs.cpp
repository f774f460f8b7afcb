#include "progression/wallet/Prefs.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
constexpr std::string_view kTotalEarned = "TotalPlayerEarnedCurrency";
constexpr std::string_view kFirstOpen = Prefs::kFirstOpenTimeKey;
constexpr std::string_view kLastExit = "LastExitTime";
constexpr std::string_view kSessionCount = "SessionCount";
constexpr std::string_view kReturnsToGame = "ReturnsToGame";
constexpr std::string_view kInterstitialOpened = "InterstitialOpenedCount";
constexpr std::string_view kRewardedAdRewarded = "RewardedAdRewardedCount";

DateTime ReadDate(std::string_view key) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return DateTime::MinValue();
    if (auto d = DateTime::ParseBinary(text)) return *d;
    return DateTime::Now();
}

void WriteDate(std::string_view key, const DateTime& value) {
    PlayerPrefs::SetString(key, std::to_string(value.ToBinary()));
}
}  // namespace

std::int64_t Prefs::TotalPlayerEarnedCurrency() {
    const std::string text = PlayerPrefs::GetString(kTotalEarned);
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || ptr != end) return 0;
    return v;
}
void Prefs::setTotalPlayerEarnedCurrency(std::int64_t value) {
    PlayerPrefs::SetString(kTotalEarned, std::to_string(value));
}

DateTime Prefs::FirstOpenTime() { return ReadDate(kFirstOpen); }
void Prefs::setFirstOpenTime(const DateTime& value) {
    if (PlayerPrefs::HasKey(kFirstOpen)) return;
    WriteDate(kFirstOpen, value);
}

DateTime Prefs::LastExitTime() { return ReadDate(kLastExit); }
void Prefs::setLastExitTime(const DateTime& value) { WriteDate(kLastExit, value); }

int Prefs::SessionCount() { return PlayerPrefs::GetInt(kSessionCount, 0); }
void Prefs::setSessionCount(int value) { PlayerPrefs::SetInt(kSessionCount, value); }
int Prefs::ReturnsToGame() { return PlayerPrefs::GetInt(kReturnsToGame, 0); }
void Prefs::setReturnsToGame(int value) { PlayerPrefs::SetInt(kReturnsToGame, value); }
int Prefs::InterstitialOpenedCount() { return PlayerPrefs::GetInt(kInterstitialOpened, 0); }
void Prefs::setInterstitialOpenedCount(int value) { PlayerPrefs::SetInt(kInterstitialOpened, value); }
int Prefs::RewardedAdRewardedCount() { return PlayerPrefs::GetInt(kRewardedAdRewarded, 0); }
void Prefs::setRewardedAdRewardedCount(int value) { PlayerPrefs::SetInt(kRewardedAdRewarded, value); }
