#include "framework/core/utilities/DisableSoundOnAd.h"

#include "framework/core/events/EventSystem.h"
#include "platform/audio/AudioListener.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

using Events::EventSystem;
using Events::HalvornEvent;

void DisableSoundOnAd::Init() {
    const auto disable = EventSystem::Listener::Bind<&DisableSound>();
    const auto enable = EventSystem::Listener::Bind<&EnableSound>();
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingInterstitialShow, disable, true);
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingRewardedVideoShow, disable, true);
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingRewardedVideoClosed, enable, true);
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingInterstitialClosed, enable, true);
}

void DisableSoundOnAd::DisableSound(const Events::EventArgs*) {
    previousVolume_ = AudioListener::volume();
    AudioListener::setVolume(0);
}

void DisableSoundOnAd::EnableSound(const Events::EventArgs*) { AudioListener::setVolume(previousVolume_); }

}  // namespace Halvorn::Core::Utilities
