#include "framework/ads/AdExample.h"

#include "framework/ads/Advertising.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Ads {

void AdExample::Start() {
    Advertising::SetTimeLimitInterstitial(30);
    Advertising::SetTimeLimitRewardedVideo(30);
    Advertising::ShowBanner();
    Advertising::HideBanner();
    if (Advertising::IsInterstitialReady(false)) {
        Advertising::AddInterstitialClosedCallback(
            Advertising::Callback::Bind<&AdExample::InterstitialClosed>(this));
        Advertising::AddInterstitialFailedCallback(
            Advertising::FailCallback::Bind<&AdExample::InterstitialFailed>(this));
        Advertising::ShowInterstitial();
    }
    if (Advertising::IsRewardedVideoReady(false)) {
        Advertising::AddVideoRewardCallback(Advertising::StatusCallback::Bind<&AdExample::VideoReward>(this));
        Advertising::ShowRewardedVideo();
    }
}

void AdExample::DropInterstitialCallbacks() {
    Advertising::RemoveInterstitialClosedCallback(
        Advertising::Callback::Bind<&AdExample::InterstitialClosed>(this));
    Advertising::RemoveInterstitialFailedCallback(
        Advertising::FailCallback::Bind<&AdExample::InterstitialFailed>(this));
}

void AdExample::InterstitialClosed() {
    DropInterstitialCallbacks();
    ++interstitialsClosed;
}

void AdExample::InterstitialFailed(const std::string& message, std::int32_t code) {
    DropInterstitialCallbacks();
    ++interstitialsFailed;
    Log::Info("[Ads] example interstitial failed: {} ({})", message, code);
}

void AdExample::VideoReward(bool rewarded) {
    Advertising::RemoveVideoRewardCallback(Advertising::StatusCallback::Bind<&AdExample::VideoReward>(this));
    if (rewarded) ++rewards;
}

}  // namespace Halvorn::Ads
