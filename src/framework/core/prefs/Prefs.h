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
    static DateTime FirstOpenTime();
    // The current local time when absent or unreadable.
    static DateTime LastOpenTime();
    static DateTime LastPauseTime();
    static void SetLastPauseTime(const DateTime& value);
    static int OpenCount();
    static void AddToOpenCount(int count);
    // From the previous start to this one; TimeSpan::min() until InitTimes ran.
    static TimeSpan TimeSinceLastOpen() { return timeSinceLastOpen_; }

    static DateTime FromEpochTime(std::int64_t unixTime);
    // Whole seconds since 1970-01-01 UTC; a half second goes to the even neighbour.
    static std::int64_t ToEpochTime(const DateTime& date);

    // Forgets the caches and the once-per-process mark (tests).
    static void ResetForTests();

private:
    static void UpdateOldKeys();
    static void ManualSetFirstOpenTime(const DateTime& date);
    static void SetLastOpenTime(const DateTime& value);
    static void SetOpenCount(int value);
    static void OnAppPause(const Events::EventArgs* args);

    static inline bool initialized_ = false;
    static inline DateTime cachedFirstOpenTime_ = DateTime::MinValue();
    static inline DateTime cachedLastOpenTime_ = DateTime::MinValue();
    static inline DateTime cachedLastPauseTime_ = DateTime::MinValue();
    static inline int cachedOpenCount_ = -1;
    static inline TimeSpan timeSinceLastOpen_ = TimeSpan::min();
};

}  // namespace Halvorn::Core::Utilities
