#include "framework/ads/AdRewardedVideo.h"

#include "framework/ads/Advertising.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAdFailedEventArgs.h"
#include "framework/core/events/OnAdRewVidRewardedEventArgs.h"
#include "framework/core/events/OnAdRewardedVidAvailabChangeEventArgs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/ads/AdMediation.h"

using namespace platform;

namespace Halvorn::Ads {

using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
using Core::Utilities::MainThreadQueue;

// As for interstitials: every SDK answer moves to the main thread, steps in order.

void AdRewardedVideo::Init() { BindEvents(); }

void AdRewardedVideo::BindEvents() {
    AdMediation& sdk = *CurrentServices().ads;
    sdk.rewardedVideoOpened.Add(Delegate<>::Bind<&Opened>());
    sdk.rewardedVideoClicked.Add(Delegate<const std::string&>::Bind<&Clicked>());
    sdk.rewardedVideoClosed.Add(Delegate<>::Bind<&Closed>());
    sdk.rewardedVideoAvailabilityChanged.Add(Delegate<bool>::Bind<&AvailabilityChanged>());
    sdk.rewardedVideoStarted.Add(Delegate<>::Bind<&Started>());
    sdk.rewardedVideoEnded.Add(Delegate<>::Bind<&Ended>());
    sdk.rewardedVideoRewarded.Add(Delegate<const std::string&>::Bind<&Rewarded>());
    sdk.rewardedVideoShowFailed.Add(Delegate<const AdError&>::Bind<&ShowFailed>());
}

bool AdRewardedVideo::isVideoReady(bool ignoreTime) {
    const bool ready = CurrentServices().ads->IsRewardedVideoAvailable();
    if (ignoreTime) return ready;
    const auto now = static_cast<float>(Time::time());
    return ready && (now > lastShowTime + static_cast<float>(Advertising::TimeLimitRewardedVideo()) ||
                     lastShowTime == 0);
}

void AdRewardedVideo::ShowVideo() {
    if (!isVideoReady(true)) return;
    OnShow.Raise();
    lastShowTime = static_cast<float>(Time::time());
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoShow);
    CurrentServices().ads->ShowRewardedVideo();
}

void AdRewardedVideo::Opened() {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoOpened); });
}

void AdRewardedVideo::Clicked(const std::string&) {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoClicked); });
}

void AdRewardedVideo::Closed() {
    MainThreadQueue::Enqueue([] {
        OnClose.Raise();
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoClosed);
        // The next video may be waiting already; say so, as a change would.
        if (CurrentServices().ads->IsRewardedVideoAvailable()) AvailabilityChanged(true);
    });
}

void AdRewardedVideo::AvailabilityChanged(bool available) {
    MainThreadQueue::Enqueue([available] {
        videoAvailableStatusCallback.Raise(available);
        const Core::Events::OnAdRewardedVidAvailabChangeEventArgs args(available);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoAvailabilityChanged, &args);
    });
}

void AdRewardedVideo::Started() {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoStarted); });
}

void AdRewardedVideo::Ended() {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoEnded); });
}

void AdRewardedVideo::Rewarded(const std::string&) {
    MainThreadQueue::Enqueue([] {
        videoRewardStatusCallback.Raise(true);
        const Core::Events::OnAdRewVidRewardedEventArgs args(true);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoRewarded, &args);
    });
}

void AdRewardedVideo::ShowFailed(const AdError& error) {
    MainThreadQueue::Enqueue([] {
        videoRewardStatusCallback.Raise(false);
        const Core::Events::OnAdRewVidRewardedEventArgs args(false);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoRewarded, &args);
    });
    MainThreadQueue::Enqueue([error] {
        OnShowFailed.Raise(error.description, error.code);
        const Core::Events::OnAdFailedEventArgs args(error.code, error.description);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingRewardedVideoShowFailed, &args);
    });
}

void AdRewardedVideo::ResetForTests() {
    lastShowTime = 0;
    OnShow.Clear();
    OnClose.Clear();
    videoRewardStatusCallback.Clear();
    videoAvailableStatusCallback.Clear();
    OnShowFailed.Clear();
}

}  // namespace Halvorn::Ads
