// What the game asks of an ad-mediation SDK, and the callbacks it gets back.
//
// The calls are made on the main thread. The callbacks arrive on the SDK's own
// worker thread, as a real mediation SDK delivers them: a subscriber must not
// touch the engine, the bus or game state there, only hand work over to the
// main thread. Subscribe before the SDK is initialised; the lists are not
// guarded against changes while a callback runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/sdk/ads/AdBannerSize.h"
#include "platform/sdk/ads/AdError.h"
#include "platform/sdk/ads/AdUnit.h"

namespace platform {

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    // Rewarded videos load by themselves once the SDK is initialised.
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    // position: 1 top, 2 bottom.
    virtual void LoadBanner(const AdBannerSize& size, std::int32_t position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    CallbackList<> interstitialReady;
    CallbackList<const AdError&> interstitialLoadFailed;
    CallbackList<> interstitialShowSucceeded;
    CallbackList<const AdError&> interstitialShowFailed;
    CallbackList<> interstitialClicked;
    CallbackList<> interstitialOpened;
    CallbackList<> interstitialClosed;

    CallbackList<> rewardedVideoOpened;
    CallbackList<const std::string&> rewardedVideoClicked;  // placement
    CallbackList<> rewardedVideoClosed;
    CallbackList<bool> rewardedVideoAvailabilityChanged;
    CallbackList<> rewardedVideoStarted;
    CallbackList<> rewardedVideoEnded;
    CallbackList<const std::string&> rewardedVideoRewarded;  // placement
    CallbackList<const AdError&> rewardedVideoShowFailed;

    CallbackList<> bannerLoaded;
    CallbackList<const AdError&> bannerLoadFailed;
};

}  // namespace platform
