#include "framework/fire/ingameanalytics/QueuedEvent.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

void QueuedEvent::Log(std::string eventName, std::vector<AnalyticsParameter> parameters) {
    Core::Utilities::MainThreadQueue::Enqueue(
        [name = std::move(eventName), params = std::move(parameters)] { Analytics::LogEvent(name, params); });
}

}  // namespace Halvorn::Fire::InGameAnalytics
