// Full-screen ads opened, reported while the game's AnalyticsSettings has
// analyze_ads on. The ad facade calls the two handlers; enabling the
// component subscribes them to nothing.
#pragma once
#include "platform/engine/Component.h"

namespace Halvorn::Fire::InGameAnalytics {

class AdvertisingAnalytics : public platform::Component {
public:
    static void onInterstitialAdOpenedEvent();
    static void onRewardedVideoAdOpenedEvent();
};

}  // namespace Halvorn::Fire::InGameAnalytics
