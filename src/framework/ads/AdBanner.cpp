#include "framework/ads/AdBanner.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/ads/AdMediation.h"

using namespace platform;

namespace Halvorn::Ads {

using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
using Core::Utilities::MainThreadQueue;

void AdBanner::Init(std::int32_t bannerPosition) {
    BindEvents();
    position_ = bannerPosition;
    LoadBanner(bannerPosition);
}

void AdBanner::BindEvents() {
    AdMediation& sdk = *CurrentServices().ads;
    sdk.bannerLoaded.Add(Delegate<>::Bind<&Loaded>());
    sdk.bannerLoadFailed.Add(Delegate<const AdError&>::Bind<&LoadFailed>());
}

void AdBanner::LoadBanner(std::int32_t bannerPosition) {
    CurrentServices().ads->LoadBanner(bannerSize, bannerPosition);
}

void AdBanner::ShowBanner() {
    if (!isLoaded) {
        showOnLoad = true;
        return;
    }
    CurrentServices().ads->DisplayBanner();
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingBannerShow);
}

void AdBanner::HideBanner() {
    CurrentServices().ads->HideBanner();
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingBannerHide);
}

// Both answers touch the unit's state and the bus: main thread.
void AdBanner::Loaded() {
    MainThreadQueue::Enqueue([] {
        isLoaded = true;
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingBannerLoaded);
        if (showOnLoad) ShowBanner();
    });
}

void AdBanner::LoadFailed(const AdError& error) {
    MainThreadQueue::Enqueue([error] {
        OnLoadFailed.Raise(error.description, error.code);
        EventSystem::CallEvent(HalvornEvent::OnAdvertisingBannerLoadFailed);
        // Not retried, a failed first load would mean no banner for the whole
        // run: ask again after the settings' retry time (game seconds).
        using Fire::Settings::AdvertisingSettings;
        const int wait = AdvertisingSettings::instance
                             ? AdvertisingSettings::instance->banner_request_retry_time
                             : AdvertisingSettings{}.banner_request_retry_time;
        MainThreadQueue::Schedule(static_cast<float>(wait), [] { LoadBanner(position_); });
    });
}

void AdBanner::ResetForTests() {
    bannerSize = AdBannerSize::Standard();
    isLoaded = false;
    showOnLoad = false;
    position_ = 2;
    OnLoadFailed.Clear();
}

}  // namespace Halvorn::Ads
