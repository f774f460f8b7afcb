// A clean facade over a hand-answered platform, with a record of every list
// call and bus event, in the order they happened.
#pragma once
#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnGPGAchievementUnlockEventArgs.h"
#include "framework/core/events/OnGPGAchievementUpdateEventArgs.h"
#include "framework/core/events/OnGPGLeaderboardUpdateEventArgs.h"
#include "framework/core/events/OnGPGLoginStatusChangeEventArgs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/gameservices/GameServices.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServices.h"

class GameServicesFixture : public EngineFixture {
protected:
    using GameServices = Halvorn::PlayGamesServices::GameServices;
    using EventSystem = Halvorn::Core::Events::EventSystem;
    using HalvornEvent = Halvorn::Core::Events::HalvornEvent;

    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
        GameServices::ResetForTests();
        Halvorn::Core::Utilities::MainThreadQueue::Init();
        fake = FakeGameServices::InstallActive();
        heard.clear();
        Listen();
    }
    void TearDown() override {
        FakeGameServices::Uninstall();
        GameServices::ResetForTests();
        EventSystem::ResetForTests();
        EngineFixture::TearDown();
    }

    void SignIn() { fake->signedIn = true; }

    FakeGameServices* fake = nullptr;
    std::vector<std::string> heard;  // "list ..." and "bus ..." lines

private:
    void Listen() {
        GameServices::OnFirstLoginSuccess.Add(
            platform::Delegate<>::Closure([this] { heard.push_back("list first login"); }));
        GameServices::OnLoginStatusChange.Add(platform::Delegate<bool>::Closure(
            [this](bool s) { heard.push_back(fmt::format("list status {}", s)); }));
        GameServices::OnAchievementUnlocked.Add(platform::Delegate<const std::string&>::Closure(
            [this](const std::string& id) { heard.push_back("list unlocked " + id); }));
        GameServices::OnAchievementUpdate.Add(
            platform::Delegate<const std::string&, double>::Closure([this](const std::string& id, double p) {
                heard.push_back(fmt::format("list update {} {}", id, p));
            }));
        GameServices::OnLeaderboardUpdate.Add(platform::Delegate<const std::string&, std::int64_t>::Closure(
            [this](const std::string& id, std::int64_t v) {
                heard.push_back(fmt::format("list score {} {}", id, v));
            }));
        using namespace Halvorn::Core::Events;
        auto on = [this](HalvornEvent e, std::function<std::string(const EventArgs*)> describe) {
            EventSystem::RegisterEventListener(
                e, platform::Delegate<const EventArgs*>::Closure(
                       [this, describe](const EventArgs* a) { heard.push_back("bus " + describe(a)); }));
        };
        on(HalvornEvent::OnGPGFirstLoginSuccess,
           [](const EventArgs* a) { return a ? "first login+args" : "first login"; });
        on(HalvornEvent::OnGPGLoginStatusChange, [](const EventArgs* a) {
            return fmt::format("status {}",
                               dynamic_cast<const OnGPGLoginStatusChangeEventArgs&>(*a).loginStatus);
        });
        on(HalvornEvent::OnGPGAchievementUnlock, [](const EventArgs* a) {
            return "unlock " + dynamic_cast<const OnGPGAchievementUnlockEventArgs&>(*a).achievementID;
        });
        on(HalvornEvent::OnGPGAchievementUpdate, [](const EventArgs* a) {
            const auto& u = dynamic_cast<const OnGPGAchievementUpdateEventArgs&>(*a);
            return fmt::format("update {} {}", u.achievementID, u.achievementProgress);
        });
        on(HalvornEvent::OnGPGLeaderboardUpdate, [](const EventArgs* a) {
            const auto& u = dynamic_cast<const OnGPGLeaderboardUpdateEventArgs&>(*a);
            return fmt::format("score {} {}", u.leaderboardID, u.leaderboardValue);
        });
    }
};
