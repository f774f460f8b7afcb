// One analytics event handed to the main-thread queue: built now from the
// state at the trigger, sent on a later frame through Analytics::LogEvent
// (which drops it while analytics is not ready). Events queued from one
// trigger go out in the order queued.
#pragma once
#include <string>
#include <vector>

#include "platform/sdk/fire/AnalyticsParameter.h"

namespace Halvorn::Fire::InGameAnalytics {

class QueuedEvent {
public:
    static void Log(std::string eventName, std::vector<platform::AnalyticsParameter> parameters = {});
};

}  // namespace Halvorn::Fire::InGameAnalytics
