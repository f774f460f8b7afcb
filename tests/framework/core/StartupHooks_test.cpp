// The framework's start-up hooks, run as the app runs them before its first scene.
#include "platform/engine/StartupHooks.h"

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/core/prefs/Prefs.h"
#include "framework/core/review/InAppReviewManager.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace Halvorn::Core;

class FrameworkStartupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events::EventSystem::ResetForTests();
        Utilities::Prefs::ResetForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Events::EventSystem::ResetForTests();
        Utilities::Prefs::ResetForTests();
    }
};

TEST_F(FrameworkStartupTest, TheHooksBringUpQueueSoundGuardCountersAndReviewManager) {
    StartupHooks::ResetForTests();
    StartupHooks::RunAll();
    EXPECT_TRUE(Utilities::MainThreadQueue::Exists());
    using Events::HalvornEvent;
    for (auto e :
         {HalvornEvent::OnAdvertisingInterstitialShow, HalvornEvent::OnAdvertisingRewardedVideoShow,
          HalvornEvent::OnAdvertisingRewardedVideoClosed, HalvornEvent::OnAdvertisingInterstitialClosed})
        EXPECT_TRUE(Events::EventSystem::HasEventListeners(e)) << ToString(e);
    EXPECT_TRUE(Utilities::Prefs::Initialized());
    EXPECT_EQ(PlayerPrefs::GetInt(Utilities::Prefs::kOpenCountKey), 1);
    EXPECT_TRUE(Events::EventSystem::HasEventListeners(HalvornEvent::OnAppPause));

    // The review manager belongs to the first scene.
    EXPECT_EQ(InAppReview::InAppReviewManager::Instance(), nullptr);
    SceneManager::Register("startup_first", -1, [] {});
    SceneManager::LoadSceneImmediate("startup_first");
    EXPECT_NE(InAppReview::InAppReviewManager::Instance(), nullptr);
    EXPECT_TRUE(Utilities::MainThreadQueue::Exists());
}
