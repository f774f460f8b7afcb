// The analytics service: events with typed parameters and user properties.
// Any thread. Nothing is recorded while collection is off (the start).
//
// Until a back end is installed (DurableAnalytics), Current() drops everything.
#pragma once
#include <span>
#include <string_view>

#include "platform/sdk/fire/AnalyticsParameter.h"

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) { (void)enabled; }
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
        (void)name, (void)parameters;
    }
    virtual void SetUserProperty(std::string_view name, std::string_view value) { (void)name, (void)value; }

    static AnalyticsService& Current();
    static void SetCurrent(AnalyticsService* service);  // nullptr: the one that drops
};
