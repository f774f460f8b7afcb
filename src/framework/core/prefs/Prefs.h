// The framework's facts about the app's life, kept in the preference store:
// when it was first opened, last opened and last sent to the background, and
// how many times it has been opened. InitTimes moves them on once per process
// start (it runs before the first scene; later calls do nothing).
//
// Dates are stored as the decimal text of a packed date-time of UTC kind.
// Reads are cached for the process; a bad stored value never fails a read but
// falls back (uncached) as each accessor says.
#pragma once
#include <cstdint>

#include "framework/core/events/EventArgs.h"
#include "framework/core/utilities/TimeSpan.h"
#include "platform/system/DateTime.h"

namespace Halvorn::Core::Utilities {

class Prefs {
public:
    static constexpr const char* kFirstOpenTimeKey = "Halvorn.Core_FirstOpenTime";
    static constexpr const char* kLastOpenTimeKey = "Halvorn.Core_LastOpenTime";
    static constexpr const char* kLastPauseTimeKey = "Halvorn.Core_LastPauseTime";
    static constexpr const char* kOpenCountKey = "Halvorn.Core_OpenCount";
    // Keys of older framework versions, carried over by InitTimes.
    static constexpr const char* kLegacyFirstOpenTimeKey = "FirstOpenTime";
    static constexpr const char* kLegacyOpenCountKey = "OpenCount";

    static void InitTimes();
    static bool Initialized() { return initialized_; }

    // Minimum date-time when never recorded; the current local time when the
    // stored text is unreadable.
    static platform::DateTime FirstOpenTime();
    // The current local time when absent or unreadable.
    static platform::DateTime LastOpenTime();
    static platform::DateTime LastPauseTime();
    static void SetLastPauseTime(const platform::DateTime& value);
    static int OpenCount();
    static void AddToOpenCount(int count);
    // From the previous start to this one; TimeSpan::min() until InitTimes ran.
    static TimeSpan TimeSinceLastOpen() { return timeSinceLastOpen_; }

    static platform::DateTime FromEpochTime(std::int64_t unixTime);
    // Whole seconds since 1970-01-01 UTC; a half second goes to the even neighbour.
    static std::int64_t ToEpochTime(const platform::DateTime& date);

    // Forgets the caches and the once-per-process mark (tests).
    static void ResetForTests();

private:
    static void UpdateOldKeys();
    static void ManualSetFirstOpenTime(const platform::DateTime& date);
    static void SetLastOpenTime(const platform::DateTime& value);
    static void SetOpenCount(int value);
    static void OnAppPause(const Events::EventArgs* args);

    static inline bool initialized_ = false;
    static inline platform::DateTime cachedFirstOpenTime_ = platform::DateTime::MinValue();
    static inline platform::DateTime cachedLastOpenTime_ = platform::DateTime::MinValue();
    static inline platform::DateTime cachedLastPauseTime_ = platform::DateTime::MinValue();
    static inline int cachedOpenCount_ = -1;
    static inline TimeSpan timeSinceLastOpen_ = TimeSpan::min();
};

}  // namespace Halvorn::Core::Utilities
