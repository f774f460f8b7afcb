// Typed accessors over the game's own preference keys. Dates are kept as the
// decimal text of a packed date-time (see platform/system/DateTime.h).
// Not to be confused with the framework's Halvorn::Core::Utilities::Prefs.
#pragma once
#include <cstdint>
#include <string_view>

#include "framework/core/prefs/Prefs.h"
#include "platform/system/DateTime.h"

class Prefs {
public:
    // The framework carries this key over from its own older versions, so the
    // two must stay one key.
    static constexpr std::string_view kFirstOpenTimeKey =
        Halvorn::Core::Utilities::Prefs::kLegacyFirstOpenTimeKey;

    // "TotalPlayerEarnedCurrency": every point ever earned. Absent, empty or
    // unreadable text reads as 0.
    static std::int64_t TotalPlayerEarnedCurrency();
    static void setTotalPlayerEarnedCurrency(std::int64_t value);

    // "FirstOpenTime": the day the daily quests count from. Absent or empty
    // reads as the minimum date-time; text that does not unpack reads as now
    // (local). Written once: a later set is ignored.
    static platform::DateTime FirstOpenTime();
    static void setFirstOpenTime(const platform::DateTime& value);

    // "LastExitTime": read as FirstOpenTime; every set writes. Reserved.
    static platform::DateTime LastExitTime();
    static void setLastExitTime(const platform::DateTime& value);

    // Reserved counters: the stored int or 0.
    static int SessionCount();
    static void setSessionCount(int value);
    static int ReturnsToGame();
    static void setReturnsToGame(int value);
    static int InterstitialOpenedCount();
    static void setInterstitialOpenedCount(int value);
    static int RewardedAdRewardedCount();
    static void setRewardedAdRewardedCount(int value);
};
