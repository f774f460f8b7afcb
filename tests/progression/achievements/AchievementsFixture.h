// Progression's clean slate plus a hand-answered game-services platform, the
// main-thread queue and one live GpgController.
#pragma once
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/gameservices/GameServices.h"
#include "platform/engine/SceneManager.h"
#include "progression/ProgressionFixture.h"
#include "progression/achievements/GpgController.h"
#include "support/FakeGameServices.h"

class AchievementsFixture : public ProgressionFixture {
protected:
    using GameServices = Halvorn::PlayGamesServices::GameServices;
    using Strings = std::vector<std::string>;

    void SetUp() override {
        ProgressionFixture::SetUp();
        Halvorn::Core::Events::EventSystem::ResetForTests();
        GameServices::ResetForTests();
        Halvorn::Core::Utilities::MainThreadQueue::Init();
        fake = FakeGameServices::InstallActive();
        for (const char* scene : {"main", "City", "Pirate", "Loading"})
            if (!platform::SceneManager::Has(scene)) platform::SceneManager::Register(scene, -1, [] {});
    }
    void TearDown() override {
        FakeGameServices::Uninstall();
        GameServices::ResetForTests();
        Halvorn::Core::Events::EventSystem::ResetForTests();
        ProgressionFixture::TearDown();
    }

    GpgController* MakeController(std::vector<GameServicesIds> ids = {}) {
        auto* c = platform::GameObject::Create("Gpg")->AddComponent<GpgController>();
        c->allAchievementsIds = std::move(ids);
        Step();
        return c;
    }
    // Answers every report as it comes, for `seconds` of frames.
    void AnswerFor(double seconds) {
        const double end = platform::Time::realtimeSinceStartup() + seconds - 1e-9;
        while (platform::Time::realtimeSinceStartup() < end) {
            if (fake->outstanding()) fake->AnswerNext(true);
            Step();
        }
    }

    FakeGameServices* fake = nullptr;
};
