#include "framework/ads/AdInterstitial.h"

#include "framework/ads/Advertising.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAdFailedEventArgs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/ads/AdMediation.h"

using namespace platform;

namespace Halvorn::Ads {

using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
using Core::Events::OnAdFailedEventArgs;
using Core::Utilities::MainThreadQueue;

namespace {
// A failed load or show leaves no load pending. Left so, a run whose first
// load found nothing would never see an interstitial again: ask again after
// the retry time of the advertising settings (game seconds).
void LoadAgainLater() {
    using Fire::Settings::AdvertisingSettings;
    const int wait = AdvertisingSettings::instance
                         ? AdvertisingSettings::instance->interstitial_request_retry_time
                         : AdvertisingSettings{}.interstitial_request_retry_time;
    MainThreadQueue::Schedule(static_cast<float>(wait), [] { AdInterstitial::LoadInterstitial(); });
}
}  // namespace

// The SDK answers on its worker thread and the bus is main-thread only, so
// every answer, even those that only raise an event, is handed to the main
// thread; within an answer the steps keep their order.

void AdInterstitial::Init() {
    BindEvents();
    LoadInterstitial();
}

void AdInterstitial::BindEvents() {
    AdMediation& sdk = *CurrentServices().ads;
    sdk.interstitialReady.Add(Delegate<>::Bind<&Ready>());
    sdk.interstitialLoadFailed.Add(Delegate<const AdError&>::Bind<&LoadFailed>());
    sdk.interstitialShowSucceeded.Add(Delegate<>::Bind<&ShowSucceeded>());
    sdk.interstitialShowFailed.Add(Delegate<const AdError&>::Bind<&ShowFailed>());
    sdk.interstitialClicked.Add(Delegate<>::Bind<&Clicked>());
    sdk.interstitialOpened.Add(Delegate<>::Bind<&Opened>());
    sdk.interstitialClosed.Add(Delegate<>::Bind<&Closed>());
}

void AdInterstitial::LoadInterstitial() {
    AdMediation& sdk = *CurrentServices().ads;
    if (!sdk.IsInterstitialReady()) sdk.LoadInterstitial();
}

bool AdInterstitial::isReady(bool ignoreTime) {
    const bool ready = CurrentServices().ads->IsInterstitialReady();
    if (ignoreTime) return ready;
    const auto now = static_cast<float>(Time::time());
    return ready && (now > lastShowTime + static_cast<float>(Advertising::TimeLimitInterstitial()) ||
                     lastShowTime == 0);
}

void AdInterstitial::ShowInterstitial() {
    if (!isReady(true)) {
        OnShowFailed.Raise(kNotReadyMessage, kNotReadyCode);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialShowFailed);
        return;
    }
    OnShow.Raise();
    lastShowTime = static_cast<float>(Time::time());
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialShow);
    CurrentServices().ads->ShowInterstitial();
}

void AdInterstitial::Ready() {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialReady); });
}

void AdInterstitial::LoadFailed(const AdError& error) {
    MainThreadQueue::Enqueue([error] {
        OnLoadFailed.Raise(error.description, error.code);
        const OnAdFailedEventArgs args(error.code, error.description);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialLoadFailed, &args);
        LoadAgainLater();
    });
}

void AdInterstitial::ShowSucceeded() {
    MainThreadQueue::Enqueue([] {
        OnShowSuccess.Raise();
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialShowSucceeded);
    });
}

void AdInterstitial::ShowFailed(const AdError& error) {
    MainThreadQueue::Enqueue([error] {
        OnShowFailed.Raise(error.description, error.code);
        const OnAdFailedEventArgs args(error.code, error.description);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialShowFailed, &args);
        LoadAgainLater();
    });
}

void AdInterstitial::Clicked() {
    MainThreadQueue::Enqueue([] {
        OnClicked.Raise();
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialClicked);
    });
}

void AdInterstitial::Opened() {
    MainThreadQueue::Enqueue([] { EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialOpened); });
}

void AdInterstitial::Closed() {
    MainThreadQueue::Enqueue([] {
        OnClosed.Raise();
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingInterstitialClosed);
    });
    LoadInterstitial();
}

void AdInterstitial::ResetForTests() {
    lastShowTime = 0;
    OnShow.Clear();
    OnClosed.Clear();
    OnClicked.Clear();
    OnShowSuccess.Clear();
    OnShowFailed.Clear();
    OnLoadFailed.Clear();
}

}  // namespace Halvorn::Ads
