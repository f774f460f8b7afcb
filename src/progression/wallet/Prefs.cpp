#include "progression/wallet/Prefs.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr std::string_view kTotalEarned = "TotalPlayerEarnedCurrency";
constexpr std::string_view kFirstOpen = "FirstOpenTime";
constexpr std::string_view kLastExit = "LastExitTime";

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

int Prefs::SessionCount() { return PlayerPrefs::GetInt("SessionCount", 0); }
void Prefs::setSessionCount(int value) { PlayerPrefs::SetInt("SessionCount", value); }
int Prefs::ReturnsToGame() { return PlayerPrefs::GetInt("ReturnsToGame", 0); }
void Prefs::setReturnsToGame(int value) { PlayerPrefs::SetInt("ReturnsToGame", value); }
int Prefs::InterstitialOpenedCount() { return PlayerPrefs::GetInt("InterstitialOpenedCount", 0); }
void Prefs::setInterstitialOpenedCount(int value) { PlayerPrefs::SetInt("InterstitialOpenedCount", value); }
int Prefs::RewardedAdRewardedCount() { return PlayerPrefs::GetInt("RewardedAdRewardedCount", 0); }
void Prefs::setRewardedAdRewardedCount(int value) { PlayerPrefs::SetInt("RewardedAdRewardedCount", value); }
