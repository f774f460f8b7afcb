// The start-up scene's bar and its hand-over to the menu, with and without
// the remote configuration arriving.
#include "progression/menu/SplashScreen.h"

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
using Halvorn::Core::Events::EventSystem;
using Halvorn::Core::Events::HalvornEvent;

class SplashScreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
        SceneManager::ClearRegistry();
        SceneManager::Register("splash", 1, [this] {
            GameObject* go = GameObject::Create("Splash");
            bar = go->AddComponent<Image>();
            bar->type = Image::Type::Filled;
            bar->setFillAmount(0);
            splash = go->AddComponent<SplashScreen>();
            splash->fillImage = bar;
        });
        SceneManager::Register("main", 2, [] { GameObject::Create("Menu"); });
        SceneManager::LoadSceneImmediate("splash");
    }
    void TearDown() override {
        SceneManager::Reset();
        EventSystem::ResetForTests();
        EngineFixture::TearDown();
    }
    // Steps until the menu is the active scene; the time it took.
    double UntilMenu(float dt) {
        const double start = Time::time();
        for (int i = 0; i < 2000 && SceneManager::GetActiveScene().name != "main"; ++i) Step(1, dt);
        return Time::time() - start;
    }

    Ref<Image> bar;
    Ref<SplashScreen> splash;
};

TEST_F(SplashScreenTest, WithoutTheConfigurationTheBarTakes281StepsThenTheMenuLoads) {
    Step(1, 0.01f);
    StepSeconds(1.4, 0.01f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "splash");
    Ref<SplashScreen> watched = splash;
    int waits = 0;
    for (int i = 0; i < 1000 && watched; ++i) {
        waits = watched->waits();
        Step(1, 0.01f);
    }
    EXPECT_EQ(waits, 281);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "main");
    EXPECT_NEAR(Time::time(), 3.0, 0.05);
}

TEST_F(SplashScreenTest, TheConfigurationFillsTheBarAndTheMenuFollowsAFifthOfASecondLater) {
    StepSeconds(1.0, 0.01f);
    EXPECT_LT(bar->fillAmount(), 0.5f);
    EventSystem::CallEvent(HalvornEvent::OnRemoteConfigFechComplete);
    Step(2, 0.01f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "splash");
    EXPECT_NEAR(UntilMenu(0.01f), 0.2, 0.03);
}

TEST_F(SplashScreenTest, TheBarTakesItsTimeAtAnyFrameRate) {
    // A wait lasts at least a frame: at 60 or 20 frames a second the steps
    // that fell due are taken together, so the menu still comes after about 3 s.
    for (float dt : {1.0f / 60, 1.0f / 20}) {
        SceneManager::LoadSceneImmediate("splash");
        EXPECT_NEAR(UntilMenu(dt), 3.0, 0.15) << "frame " << dt;
    }
}

TEST_F(SplashScreenTest, LeavingTheSceneStopsListening) {
    Step();  // it listens from its first frame
    const std::size_t before = EventSystem::ListenerCount("OnRemoteConfigFechComplete");
    EXPECT_GE(before, 1u);
    SceneManager::LoadSceneImmediate("main");
    EXPECT_EQ(EventSystem::ListenerCount("OnRemoteConfigFechComplete"), before - 1);
}
}  // namespace
