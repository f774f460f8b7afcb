// The start-up steps, run as the app runs them before its first scene.
#include "app/StartupSteps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/prefs/Prefs.h"
#include "framework/core/review/InAppReviewManager.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "support/EngineFixture.h"

using namespace platform;

using namespace Halvorn::Core;

class StartupStepsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events::EventSystem::ResetForTests();
        Utilities::Prefs::ResetForTests();
        ResetStartupStepsForTests();
        Log::ClearRecent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Events::EventSystem::ResetForTests();
        Utilities::Prefs::ResetForTests();
        ResetStartupStepsForTests();
    }
};

TEST_F(StartupStepsTest, BringUpQueueSoundGuardCountersAndReviewManager) {
    RunStartupSteps();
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

TEST_F(StartupStepsTest, RunOnceInTheListedOrderAndSayWhichAtDebugLevel) {
    RunStartupSteps();
    RunStartupSteps();  // a second call runs nothing: the counters count one start

    std::vector<std::string> logged;
    for (const Log::Line& line : Log::RecentLines())
        if (line.level == Log::Level::Debug && line.message.starts_with("start-up "))
            logged.push_back(line.message);
    std::vector<std::string> listed;
    std::set<std::string> names;
    int place = 1;
    for (const StartupStep& step : StartupSteps()) {
        listed.push_back("start-up " + std::to_string(place++) + ": " + step.name);
        names.insert(step.name);
    }
    EXPECT_EQ(logged, listed);
    EXPECT_EQ(names.size(), listed.size()) << "two steps share a name";
    EXPECT_EQ(PlayerPrefs::GetInt(Utilities::Prefs::kOpenCountKey), 1);

    // The queue comes first: every later step may post to it.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(std::string(StartupSteps().front().name), "MainThreadQueue");
}
