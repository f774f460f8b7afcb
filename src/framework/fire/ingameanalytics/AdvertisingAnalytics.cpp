#include "framework/fire/ingameanalytics/AdvertisingAnalytics.h"

#include "framework/fire/ingameanalytics/QueuedEvent.h"
#include "framework/fire/settings/AnalyticsSettings.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
void Opened(const char* event) {
    const auto* settings = Settings::AnalyticsSettings::instance;
    if (!settings || !settings->analyze_ads) return;
    QueuedEvent::Log(event, {{"event", "opened"}});
}
}  // namespace

void AdvertisingAnalytics::onInterstitialAdOpenedEvent() { Opened("interstitial"); }
void AdvertisingAnalytics::onRewardedVideoAdOpenedEvent() { Opened("rewardedVideo"); }

}  // namespace Halvorn::Fire::InGameAnalytics
