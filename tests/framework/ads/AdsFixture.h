// A clean advertising layer over a fake SDK, with a recorder for bus events
// and callback lists, for the facade and unit tests.
#pragma once
#include <string>
#include <vector>

#include "framework/ads/Advertising.h"
#include "framework/core/config/GameConfig.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAdFailedEventArgs.h"
#include "framework/core/events/OnAdRewVidRewardedEventArgs.h"
#include "framework/core/events/OnAdRewardedVidAvailabChangeEventArgs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/system/Log.h"
#include "support/EngineFixture.h"
#include "support/FakeAdSdk.h"

class AdsFixture : public EngineFixture {
protected:
    using HalvornEvent = Halvorn::Core::Events::HalvornEvent;

    void SetUp() override {
        EngineFixture::SetUp();
        Halvorn::Core::Events::EventSystem::ResetForTests();
        Halvorn::Ads::Advertising::ResetForTests();
        Halvorn::Core::GameConfig::ResetForTests();
        sdk = &FakeAdSdk::Install();
        Halvorn::Core::Utilities::MainThreadQueue::Init();
        platform::Log::ClearRecent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Halvorn::Ads::Advertising::ResetForTests();
        FakeAdSdk::Uninstall();
    }

    // The facade's object, after its first frame (initialised).
    Halvorn::Ads::Advertising* StartFacade() {
        auto* ads = platform::GameObject::Create("Advertising")->AddComponent<Halvorn::Ads::Advertising>();
        Step();
        return ads;
    }

    // Records each raise of the event as its name, with the record's contents.
    void Record(HalvornEvent event, const std::string& name) {
        using namespace Halvorn::Core::Events;
        listeners_.push_back(EventSystem::Listener::Closure([this, name](const EventArgs* args) {
            std::string line = name;
            if (auto* f = dynamic_cast<const OnAdFailedEventArgs*>(args))
                line += " " + std::to_string(f->errorCode) + " " + f->errorMessage;
            else if (auto* r = dynamic_cast<const OnAdRewVidRewardedEventArgs*>(args))
                line += r->reward ? " true" : " false";
            else if (auto* a = dynamic_cast<const OnAdRewardedVidAvailabChangeEventArgs*>(args))
                line += a->availability ? " true" : " false";
            else if (!args)
                line += " (none)";
            log.push_back(line);
        }));
        EventSystem::RegisterEventListener(event, listeners_.back());
    }

    FakeAdSdk* sdk = nullptr;
    std::vector<std::string> log;  // events and callbacks, in the order they came

private:
    std::vector<Halvorn::Core::Events::EventSystem::Listener> listeners_;
};
