// The analytics service: events with typed parameters and user properties.
// Any thread. Nothing is recorded while collection is off (the start).
//
// The back end of a run is CurrentServices().analytics (platform/sdk/Services.h);
// until one is installed everything is dropped.
#pragma once
#include <span>
#include <string_view>

#include "platform/sdk/fire/AnalyticsParameter.h"

namespace platform {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) { (void)enabled; }
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
        (void)name, (void)parameters;
    }
    virtual void SetUserProperty(std::string_view name, std::string_view value) { (void)name, (void)value; }
};

}  // namespace platform
