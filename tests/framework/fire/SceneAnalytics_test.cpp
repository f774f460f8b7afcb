#include "framework/fire/SceneAnalytics.h"

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnLevelStartEventArgs.h"
#include "framework/core/events/OnSceneChangedEventArgs.h"
#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/RecordingAnalytics.h"

using namespace platform;

namespace Fire = Halvorn::Fire;
using namespace Halvorn::Core::Events;

namespace {

class SceneAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventSystem::ResetForTests();
        Fire::SceneAnalytics::ResetForTests();
        settings.Init();
        settings.autoLogScene = true;
    }
    void TearDown() override {
        Fire::SceneAnalytics::ResetForTests();
        EventSystem::ResetForTests();
    }
    void Enter(const std::string& scene) {
        OnSceneChangedEventArgs args(Scene{}, Scene{});
        args.nextScene.name = scene;
        EventSystem::CallEvent(HalvornEvent::OnSceneChanged, &args);
    }
    Fire::AnalyticsSettings settings;
    RecordingAnalytics analytics;
};

TEST_F(SceneAnalyticsTest, EachSceneEndsTheOpenLevelAndStartsItsOwn) {
    Fire::SceneAnalytics::Enable();
    Enter("A");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"level_start(level_name=A)"}));
    Enter("B");
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"level_start(level_name=A)", "level_end(level_name=A,success=1)",
                                        "level_start(level_name=B)"}));
}

TEST_F(SceneAnalyticsTest, BlackListedScenesOnlyCloseTheOpenLevel) {
    settings.autoLogSceneBlackList = {"Loading", "Splash"};
    Fire::SceneAnalytics::Enable();
    Enter("A");
    Enter("Loading");
    Enter("Splash");
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"level_start(level_name=A)", "level_end(level_name=A,success=1)"}));
    EXPECT_TRUE(Fire::SceneAnalytics::currentStartedScene.empty());
}

TEST_F(SceneAnalyticsTest, SwitchingSceneOffStopsSendingButKeepsTrack) {
    Fire::SceneAnalytics::Enable();
    settings.scene = false;
    Enter("A");
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(Fire::SceneAnalytics::currentStartedScene, "A");
    settings.autoLogScene = false;  // as a remote value would
    Enter("B");
    EXPECT_EQ(Fire::SceneAnalytics::currentStartedScene, "A");
    EXPECT_EQ(EventSystem::ListenerCount("OnSceneChanged"), 0u);
}

TEST_F(SceneAnalyticsTest, CustomHooksListenOnTheNamedEvents) {
    settings.autoLogSceneEventHookType = Fire::EventHookType::Custom;
    Fire::SceneAnalytics::Enable();
    OnLevelStartEventArgs start("Boss");
    EventSystem::CallEvent("CustomLogSceneEventStart", &start);
    Enter("ignored");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"level_start(level_name=Boss)"}));
}

}  // namespace
