#include "framework/fire/ingameanalytics/CurrencyAnalytics.h"

#include <cstdint>
#include <string>

#include "framework/fire/ingameanalytics/QueuedEvent.h"
#include "platform/sdk/fire/AnalyticsNames.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
void Report(std::string_view event, int amount) {
    if (amount < 1) return;
    QueuedEvent::Log(std::string(event),
                     {
                         {std::string(AnalyticsNames::ParameterVirtualCurrencyName), "points"},
                         {std::string(AnalyticsNames::ParameterValue), std::int64_t{amount}},
                         {"source", "default"},
                     });
}
}  // namespace

void CurrencyAnalytics::Earn(int amount) { Report(AnalyticsNames::EventEarnVirtualCurrency, amount); }
void CurrencyAnalytics::Spend(int amount) { Report(AnalyticsNames::EventSpendVirtualCurrency, amount); }

}  // namespace Halvorn::Fire::InGameAnalytics
