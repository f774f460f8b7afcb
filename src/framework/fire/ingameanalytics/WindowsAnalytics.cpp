#include "framework/fire/ingameanalytics/WindowsAnalytics.h"

#include <string>

#include "framework/fire/ingameanalytics/QueuedEvent.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
void Report(std::string_view parameter, std::string_view windowName) {
    if (windowName.empty()) return;
    QueuedEvent::Log("window", {{std::string(parameter), std::string(windowName)}});
}
}  // namespace

void WindowsAnalytics::Showed(std::string_view windowName) { Report("opened", windowName); }
void WindowsAnalytics::Closed(std::string_view windowName) { Report("closed", windowName); }

}  // namespace Halvorn::Fire::InGameAnalytics
