#include "progression/wallet/CurrencyController.h"

#include <cstdint>
#include <limits>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/wallet/Prefs.h"

using namespace platform;

namespace {
// The balance is a 32-bit number in the store; keep sums inside it instead of
// letting them overflow.
int ClampedSum(int a, std::int64_t b) {
    const std::int64_t s = a + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

std::int64_t ClampedSum64(std::int64_t a, std::int64_t b) {
    std::int64_t s = 0;
    if (__builtin_add_overflow(a, b, &s))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return s;
}
}  // namespace

int CurrencyController::StoredBalance() {
    const int stored = PlayerPrefs::GetInt(kPointsKey, 0);
    if (stored >= 0) return stored;
    Log::Warning("Wallet: the saved balance is negative ({}); counting it as 0 points", stored);
    return 0;
}

void CurrencyController::Awake() {
    if (!instance_) instance_ = this;
    playerPoints_ = StoredBalance();
    Log::Info("Wallet: {} points", playerPoints_);
}

void CurrencyController::EarnPoints(int value) {
    playerPoints_ = ClampedSum(playerPoints_, value);
    Prefs::setTotalPlayerEarnedCurrency(ClampedSum64(Prefs::TotalPlayerEarnedCurrency(), value));
    PlayerPrefs::SetInt(kPointsKey, playerPoints_);
    Log::Info("Wallet: earned {} points, balance {}", value, playerPoints_);
    if (value >= 1 && reportEarned) reportEarned(value);
    OnMoneyChanged.Raise();
}

void CurrencyController::SpendPoints(int value) {
    playerPoints_ = ClampedSum(playerPoints_, -static_cast<std::int64_t>(value));
    PlayerPrefs::SetInt(kPointsKey, playerPoints_);
    if (value >= 1 && reportSpent) reportSpent(value);
    OnMoneyChanged.Raise();
}
