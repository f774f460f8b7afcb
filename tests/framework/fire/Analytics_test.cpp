#include "framework/fire/Analytics.h"

#include <chrono>
#include <thread>

#include "framework/core/events/EventSystem.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/AutoAnalytics.h"
#include "framework/fire/DeviceAnalytics.h"
#include "framework/fire/FakeRemoteConfig.h"
#include "framework/fire/FirebaseBase.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/RemoteConfig.h"
#include "framework/fire/SceneAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/fire/ServiceInitializer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace Fire = Halvorn::Fire;
using namespace Halvorn::Core::Events;
using Halvorn::Core::Utilities::MainThreadQueue;

namespace {

struct BusOrder {
    std::vector<std::string> seen;
    void Pre(const EventArgs*) { seen.push_back("pre"); }
    void Ready(const EventArgs*) { seen.push_back("analytics"); }
    void Post(const EventArgs*) { seen.push_back("post"); }
};

class AnalyticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
        Fire::Analytics::ResetForTests();
        Fire::FirebaseBase::ResetForTests();
        ServiceInitializer::SetAvailabilityForTests(ServiceInitializer::kAvailable);
        MainThreadQueue::Init();
        SetUpBus();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        EventSystem::ResetForTests();
        Fire::Analytics::ResetForTests();
        Fire::FirebaseBase::ResetForTests();
        ServiceInitializer::SetAvailabilityForTests(ServiceInitializer::kAvailable);
    }

    // The service object as the app builds it, stepped until the start-up ran
    // (the dependency check answers on a worker thread).
    void Launch() {
        MakeServiceObject();
        for (int i = 0; i < 500 && order.seen.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }
    void MakeServiceObject() {
        GameObject* go = GameObject::Create("Halvorn Firebase");
        auto* base = go->AddComponent<Fire::FirebaseBase>();
        base->analytics = go->AddComponent<Fire::Analytics>();
        base->remoteConfig = go->AddComponent<Fire::RemoteConfig>();
        base->remoteConfig->SettingsScripts.clear();
    }
    // A new process on the same device: statics reset, the stored keys kept.
    void Relaunch() {
        Engine::Get().Shutdown();
        EventSystem::ResetForTests();
        Fire::Analytics::ResetForTests();
        Fire::FirebaseBase::ResetForTests();
        order.seen.clear();
        SetUpBus();
        MainThreadQueue::Init();
        Launch();
    }
    void SetUpBus() {
        EventSystem::RegisterEventListener(HalvornEvent::OnFirebasePreInit,
                                           EventSystem::Listener::Bind<&BusOrder::Pre>(&order));
        EventSystem::RegisterEventListener(HalvornEvent::OnAnalyticsInitialized,
                                           EventSystem::Listener::Bind<&BusOrder::Ready>(&order));
        EventSystem::RegisterEventListener(HalvornEvent::OnFirebasePostInit,
                                           EventSystem::Listener::Bind<&BusOrder::Post>(&order));
    }

    BusOrder order;
    RecordingAnalytics service;
    FakeRemoteConfig remote;
};

TEST_F(AnalyticsTest, FirstLaunchSwitchesOnAndRecordsTheFirstOpenTimeOnce) {
    Fire::Analytics::LogEvent("too_early");
    Launch();
    EXPECT_TRUE(service.collecting);
    EXPECT_EQ(order.seen, (std::vector<std::string>{"pre", "analytics", "post"}));
    EXPECT_EQ(PlayerPrefs::GetInt("prop_custom_first_open_time"), 1);
    ASSERT_EQ(service.properties.size(), 1u);
    EXPECT_EQ(service.properties[0].rfind("custom_first_open_time=", 0), 0u);
    const double sent = std::stod(service.properties[0].substr(23));
    EXPECT_NEAR(sent, Fire::Analytics::CurrentEpochTimeInSeconds(), 5);
    EXPECT_TRUE(Fire::Analytics::IsEnabled());
    Fire::Analytics::LogEvent("on_time", "n", 3);
    Step(5);
    // The early event is not delivered later.
    EXPECT_EQ(service.events, (std::vector<std::string>{"on_time(n=3)"}));

    Relaunch();
    EXPECT_TRUE(Fire::Analytics::IsEnabled());
    EXPECT_EQ(service.properties.size(), 1u);  // not sent on the second launch
}

// The app makes the service object and loads its first scene in one go: the
// scene's report, queued behind the start-up, must find analytics ready
// however late the check's thread gets to run.
TEST_F(AnalyticsTest, TheFirstSceneReportQueuedRightAfterTheServicesIsKept) {
    MakeServiceObject();
    MainThreadQueue::Enqueue([] { Fire::Analytics::LogEvent("Scene_City"); });
    Step(3);
    EXPECT_EQ(service.events, (std::vector<std::string>{"Scene_City"}));
}

TEST_F(AnalyticsTest, AnUnavailableServiceStartsNothing) {
    ServiceInitializer::SetAvailabilityForTests(2);
    GameObject* go = GameObject::Create("Halvorn Firebase");
    auto* base = go->AddComponent<Fire::FirebaseBase>();
    base->analytics = go->AddComponent<Fire::Analytics>();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Step(10);
    EXPECT_TRUE(order.seen.empty());
    EXPECT_FALSE(Fire::Analytics::IsEnabled());
    EXPECT_EQ(Fire::FirebaseBase::app, nullptr);
}

TEST_F(AnalyticsTest, ASecondServiceObjectRemovesItself) {
    Launch();
    GameObject* second = GameObject::Create("copy");
    second->AddComponent<Fire::FirebaseBase>();
    Step();
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
    EXPECT_NE(Fire::FirebaseBase::Instance, nullptr);
}

TEST_F(AnalyticsTest, SetOnceSendsAPropertyOnceAndKeepsItsKey) {
    Launch();
    service.properties.clear();
    Fire::Analytics::SetUserProperty("fav", "a", true);
    Fire::Analytics::SetUserProperty("fav", "b", true);
    EXPECT_EQ(service.properties, (std::vector<std::string>{"fav=a"}));
    EXPECT_EQ(PlayerPrefs::GetInt("prop_fav"), 1);
    Fire::Analytics::SetUserProperty("level", "1", false);
    Fire::Analytics::SetUserProperty("level", "2", false);
    EXPECT_EQ(service.properties, (std::vector<std::string>{"fav=a", "level=1", "level=2"}));
}

TEST(AnalyticsRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{1766000000.5, 1766000000}, Case{1766000001.5, 1766000002}, Case{10.49, 10},
                         Case{10.51, 11}, Case{0.5, 0}, Case{3.5, 4}})
        EXPECT_EQ(Fire::Analytics::RoundEpochSeconds(c.in), c.out) << c.in;
}

class AutoAnalyticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
        Fire::SceneAnalytics::ResetForTests();
        MainThreadQueue::Init();
        settings.Init();
        settings.autoLogScene = true;
    }
    void TearDown() override {
        Fire::SceneAnalytics::ResetForTests();
        EngineFixture::TearDown();
        EventSystem::ResetForTests();
    }
    Fire::AnalyticsSettings settings;
};

TEST_F(AutoAnalyticsTest, TwoFetchCompletesEnableTheReportsOnce) {
    Fire::AutoAnalytics::Init();
    EventSystem::CallEvent(HalvornEvent::OnRemoteConfigFechComplete);
    EXPECT_TRUE(PlayerPrefs::HasKey(Fire::DeviceAnalytics::kLoggedKey));
    EXPECT_EQ(EventSystem::ListenerCount("OnSceneChanged"), 1u);
    const std::size_t queued = MainThreadQueue::PendingCount();
    EXPECT_GE(queued, 4u);  // two texture formats, density, memory
    PlayerPrefs::DeleteKey(Fire::DeviceAnalytics::kLoggedKey);
    EventSystem::CallEvent(HalvornEvent::OnRemoteConfigFechComplete);
    EXPECT_EQ(MainThreadQueue::PendingCount(), queued);
    EXPECT_EQ(EventSystem::ListenerCount("OnSceneChanged"), 1u);
}

TEST_F(AutoAnalyticsTest, WithoutSettingsNothingIsSwitchedOn) {
    Fire::AnalyticsSettings::instance = nullptr;
    Fire::AutoAnalytics::Init();
    EventSystem::CallEvent(HalvornEvent::OnRemoteConfigFechComplete);
    EXPECT_FALSE(PlayerPrefs::HasKey(Fire::DeviceAnalytics::kLoggedKey));
    EXPECT_EQ(EventSystem::ListenerCount("OnSceneChanged"), 0u);
}

}  // namespace

#include "framework/core/prefs/Prefs.h"
#include "framework/fire/abtest/ExampleABTestForNewUsers.h"

namespace {
TEST_F(AnalyticsTest, AnABTestEnrolsOnlyDevicesFirstOpenedAfterItsStart) {
    Launch();
    const double firstOpen = static_cast<double>(
        Halvorn::Core::Utilities::Prefs::ToEpochTime(Halvorn::Core::Utilities::Prefs::FirstOpenTime()));
    ExampleABTestForNewUsers test;
    test.default_val1 = 5;
    test.val1 = 9;
    test.EnrollUsersFromEpochTime = firstOpen - 100;
    test.InitTest();
    EXPECT_EQ(service.events, (std::vector<std::string>{"MenuButtonOrderTest"}));
    EXPECT_EQ(test.val1, 9);
    test.EnrollUsersFromEpochTime = firstOpen + 100;
    test.InitTest();
    EXPECT_EQ(test.val1, 5);
    EXPECT_EQ(service.events.size(), 1u);
}
}  // namespace
