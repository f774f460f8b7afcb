#include "framework/ads/Advertising.h"

#include "framework/ads/AdBanner.h"
#include "framework/ads/AdInterstitial.h"
#include "framework/ads/AdRewardedVideo.h"
#include "framework/core/config/GameConfig.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/privacy/Prefs.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Ads {

using Core::GameConfig;
using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
using Core::Privacy::UserPrivacyConsentStatus;

void Advertising::Awake() {
    if (instanced) {
        Log::Error(kDuplicateMessage);
        duplicate_ = true;
        GameObject::Destroy(gameObject());
        return;
    }
    instanced = true;
    GameObject::DontDestroyOnLoad(gameObject());
}

void Advertising::Start() {
    if (!duplicate_) Initialise();
}

void Advertising::OnApplicationPause(bool paused) {
    if (initialized && !duplicate_) CurrentServices().ads->OnApplicationPause(paused);
}

void Advertising::Initialise() {
    settings = &GameConfig::Instance();
    AdMediation& sdk = *CurrentServices().ads;

    const bool consent =
        Core::Privacy::Prefs::GetUserPrivacyConsentStatus() == UserPrivacyConsentStatus::AUTHORIZED;
    sdk.SetConsent(consent);
    sdk.SetMetaData("do_not_sell", consent ? "false" : "true");
    sdk.SetMetaData("AdMob_TFUA", "false");
    sdk.SetMetaData("UnityAds_COPPA", "false");
    sdk.SetMetaData("Pangle_COPPA", "0");

    sdk.Init(settings->ironsource_id_android, {AdUnit::INTERSTITIAL, AdUnit::REWARDED_VIDEO, AdUnit::BANNER});

    AdBanner::Init(static_cast<std::int32_t>(settings->default_banner_position));
    AdInterstitial::Init();
    AdRewardedVideo::Init();

    initialized = true;
    OnInitialized.Raise();
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingInitialized);
}

// Before initialisation has picked up the record, the limits read and write
// the same record it will pick up, rather than a record that is not there.
namespace {
GameConfig& Record() { return Advertising::settings ? *Advertising::settings : GameConfig::Instance(); }
}  // namespace

std::int32_t Advertising::TimeLimitInterstitial() { return Record().interstitial_time_between; }
void Advertising::SetTimeLimitInterstitial(std::int32_t seconds) {
    Record().interstitial_time_between = seconds;
}
std::int32_t Advertising::TimeLimitRewardedVideo() { return Record().rewarded_video_time_between; }
void Advertising::SetTimeLimitRewardedVideo(std::int32_t seconds) {
    Record().rewarded_video_time_between = seconds;
}

void Advertising::ShowBanner() {
    if (initialized) AdBanner::ShowBanner();
}
void Advertising::HideBanner() {
    if (initialized) AdBanner::HideBanner();
}

bool Advertising::IsInterstitialReady(bool ignoreTime) {
    return initialized && AdInterstitial::isReady(ignoreTime);
}
void Advertising::ShowInterstitial() {
    if (initialized) AdInterstitial::ShowInterstitial();
}
void Advertising::AddInterstitialShowCallback(const Callback& cb) {
    if (initialized) AdInterstitial::AddInterstitialShowCallback(cb);
}
void Advertising::RemoveInterstitialShowCallback(const Callback& cb) {
    if (initialized) AdInterstitial::RemoveInterstitialShowCallback(cb);
}
void Advertising::AddInterstitialClosedCallback(const Callback& cb) {
    if (initialized) AdInterstitial::AddInterstitialClosedCallback(cb);
}
void Advertising::RemoveInterstitialClosedCallback(const Callback& cb) {
    if (initialized) AdInterstitial::RemoveInterstitialClosedCallback(cb);
}
void Advertising::AddInterstitialFailedCallback(const FailCallback& cb) {
    if (initialized) AdInterstitial::AddInterstitialShowFailedCallback(cb);
}
void Advertising::RemoveInterstitialFailedCallback(const FailCallback& cb) {
    if (initialized) AdInterstitial::RemoveInterstitialShowFailedCallback(cb);
}

bool Advertising::IsRewardedVideoReady(bool ignoreTime) {
    return initialized && AdRewardedVideo::isVideoReady(ignoreTime);
}
void Advertising::ShowRewardedVideo() {
    if (initialized) AdRewardedVideo::ShowVideo();
}
void Advertising::AddVideoShowCallback(const Callback& cb) {
    if (initialized) AdRewardedVideo::AddVideoShowCallback(cb);
}
void Advertising::RemoveVideoShowCallback(const Callback& cb) {
    if (initialized) AdRewardedVideo::RemoveVideoShowCallback(cb);
}
void Advertising::AddVideoClosedCallback(const Callback& cb) {
    if (initialized) AdRewardedVideo::AddVideoClosedCallback(cb);
}
void Advertising::RemoveVideoClosedCallback(const Callback& cb) {
    if (initialized) AdRewardedVideo::RemoveVideoClosedCallback(cb);
}
void Advertising::AddVideoRewardCallback(const StatusCallback& cb) {
    if (initialized) AdRewardedVideo::AddVideoRewardStatusCallback(cb);
}
void Advertising::RemoveVideoRewardCallback(const StatusCallback& cb) {
    if (initialized) AdRewardedVideo::RemoveVideoRewardStatusCallback(cb);
}
void Advertising::AddVideoAvailableCallback(const StatusCallback& cb) {
    if (initialized) AdRewardedVideo::AddVideoAvailableStatusCallback(cb);
}
void Advertising::RemoveVideoAvailableCallback(const StatusCallback& cb) {
    if (initialized) AdRewardedVideo::RemoveVideoAvailableStatusCallback(cb);
}

void Advertising::ResetForTests() {
    instanced = false;
    settings = nullptr;
    initialized = false;
    OnInitialized.Clear();
    AdBanner::ResetForTests();
    AdInterstitial::ResetForTests();
    AdRewardedVideo::ResetForTests();
}

}  // namespace Halvorn::Ads
