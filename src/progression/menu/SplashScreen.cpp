#include "progression/menu/SplashScreen.h"

#include "framework/core/events/EventSystem.h"
#include "framework/fire/RemoteConfig.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

using namespace platform;

using Halvorn::Core::Events::EventSystem;
using Halvorn::Core::Events::HalvornEvent;

namespace {
EventSystem::Listener FetchListener(SplashScreen* s) {
    return EventSystem::Listener::Bind<&SplashScreen::OnFetchComplete>(s);
}
}  // namespace

void SplashScreen::Start() {
    EventSystem::RegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, FetchListener(this));
    listening_ = true;
    // Applied while an earlier screen (consent) was up: no raise is coming.
    if (Halvorn::Fire::RemoteConfig::ConfigurationApplied()) fetchComplete = true;
    StartRoutine(Loading());
}

void SplashScreen::OnDestroy() {
    if (listening_)
        EventSystem::UnRegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, FetchListener(this));
    listening_ = false;
}

void SplashScreen::OnFetchComplete(const Halvorn::Core::Events::EventArgs*) { fetchComplete = true; }

void SplashScreen::SetFill(float f) {
    if (fillImage) fillImage->setFillAmount(f);
}

Routine SplashScreen::Loading() {
    // A float counter on purpose: its rounding is what makes the bar take
    // 281 steps when the configuration never comes.
    // A wait lasts at least a frame, so at 60 frames a second 281 waits of
    // 0.01 s would take 4.7 s: steps that fell due during a longer frame are
    // taken at once, and the bar fills over its 2.8 s at any frame rate.
    float t = 0;
    const double start = Time::time();
    do {
        if (fetchComplete) break;
        t += kTick;
        SetFill(t / kFillSeconds);
        ++waits_;
        if (Time::time() - start < t) co_await WaitSeconds{kTick};
    } while (t <= kFillSeconds);
    SetFill(1);
    co_await WaitSeconds{kMenuDelay};
    SceneManager::LoadScene("main");
}
