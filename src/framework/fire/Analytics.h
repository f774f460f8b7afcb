// The one guarded way to send analytics. Everything sent before Init (which
// the service start-up calls once the services are usable) is dropped, not
// kept: callers never retry, and a late flood of stale events would only
// mislead. Main thread only; workers hand their events over through the
// main-thread queue.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/prefs/BoolPP.h"
#include "platform/engine/Component.h"
#include "platform/sdk/fire/AnalyticsParameter.h"

namespace Halvorn::Fire {

class Analytics : public platform::Component {
public:
    static inline bool AnalyticsReady = false;
    static constexpr std::string_view kEnabledKey = "prop_custom_first_open_time";
    // A user property set once is marked under this prefix and its name.
    static constexpr std::string_view kSetOncePrefix = "prop_";

    // Switches collection on, becomes ready, and on the device's first
    // initialisation records the first-open time once. Raises OnAnalyticsInitialized.
    void Init();

    // The stored flag and AnalyticsReady.
    static bool IsEnabled();
    static void SetEnabled(bool value);

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, const char* paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::int64_t paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, double paramValue);
    static void LogEvent(std::string_view eventName,
                         std::span<const platform::AnalyticsParameter> parameters);

    // With setOnce, a property already set on this device ("prop_" + name
    // stored) is not sent again.
    static void SetUserProperty(std::string_view name, std::string_view property, bool setOnce);
    static void TrySetFirstRun();

    // Whole seconds since 1970 UTC, halves to the even neighbour.
    static double CurrentEpochTimeInSeconds();
    static double RoundEpochSeconds(double seconds);

    // The stored flag's wrapper; tests reset its cache with a fresh store.
    static Core::Utilities::BoolPP& isEnabled();
    static void ResetForTests();
};

}  // namespace Halvorn::Fire
