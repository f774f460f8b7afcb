#include "framework/fire/RemoteConfig.h"

#include <stdexcept>

#include "framework/core/events/EventSystem.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/FakeRemoteConfig.h"
#include "framework/fire/FirebaseMessages.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/RemoteSettings.h"
#include "framework/fire/settings/GameSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace Fire = Halvorn::Fire;
using namespace Halvorn::Core::Events;
using Fire::Settings::GameSettings;
using Halvorn::Core::Utilities::MainThreadQueue;

namespace {

class ThrowingSettings : public Fire::RemoteSettings<ThrowingSettings> {
public:
    void Setup() override { throw std::runtime_error("broken asset"); }
    std::string_view ClassName() const override { return "ThrowingSettings"; }

protected:
    std::span<const Fire::SettingsField> Fields() const override { return {}; }
};

struct FetchCompleteCounter {
    int raises = 0;
    long long frame = -1;
    void On(const EventArgs*) {
        ++raises;
        frame = Time::frameCount();
    }
};

class RemoteConfigTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
        Fire::Analytics::ResetForTests();
        DateTime::SetNowOverride(start);
        Fire::RemoteConfig::ResetForTests();
        MainThreadQueue::Init();
        EventSystem::RegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete,
                                           EventSystem::Listener::Bind<&FetchCompleteCounter::On>(&counter));
        remote.Set("GameSettings", R"({"GameTime": 60})");
        game.OnUpdated.Add(Delegate<>::Bind<&RemoteConfigTest::GameUpdated>(this));
        GameObject* go = GameObject::Create("Halvorn Firebase");
        config = go->AddComponent<Fire::RemoteConfig>();
        config->SettingsScripts = {&throwing, &game};
        Step();  // first frame: every asset Init-ed
        // Analytics ready, as the service start-up makes it before remote configuration.
        Fire::Analytics::isEnabled().SetValue(true);
        Fire::Analytics::AnalyticsReady = true;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        EventSystem::ResetForTests();
        Fire::Analytics::ResetForTests();
        DateTime::SetNowOverride(std::nullopt);
        DateTime::SetClockOffset(std::chrono::seconds{0});
    }
    void GameUpdated() { updatedFrame = Time::frameCount(); }
    // Real seconds pass (the sequences poll every 0.2 s) and the clock moves on.
    void Run(double seconds = 1.0) { StepSeconds(seconds); }
    // The device clock moves on, as `--clock-offset` moves it.
    void MinutesLater(double minutes) {
        DateTime::SetClockOffset(std::chrono::seconds{static_cast<long long>(minutes * 60)});
    }
    void Resume() {
        Engine::Get().SetApplicationPaused(true);
        Engine::Get().SetApplicationPaused(false);
        Run();
    }

    const DateTime start = DateTime::FromUnixSeconds(1766000000);
    FakeRemoteConfig remote;
    RecordingAnalytics analytics;
    FetchCompleteCounter counter;
    GameSettings game;
    ThrowingSettings throwing;
    long long updatedFrame = -1;
    Fire::RemoteConfig* config = nullptr;
};

TEST_F(RemoteConfigTest, ALaunchFetchesOnceAndAppliesEveryAssetBeforeTheEvent) {
    EXPECT_EQ(GameSettings::instance, &game);
    EXPECT_FLOAT_EQ(game.GameTime, 120.0f);
    config->Init();
    Run();
    EXPECT_EQ(remote.fetches, 1);
    EXPECT_TRUE(config->isInitialized);
    EXPECT_FLOAT_EQ(game.GameTime, 60.0f);  // the asset after the throwing one still took its value
    EXPECT_FLOAT_EQ(game.GameObjectSpawnTime, 90.0f);
    EXPECT_EQ(counter.raises, 1);
    EXPECT_GT(counter.frame, updatedFrame);
    EXPECT_TRUE(Fire::RemoteConfig::ConfigurationApplied());
    EXPECT_TRUE(config->FetchExist());
}

TEST_F(RemoteConfigTest, ResumeRefetchesOnlyAfterFifteenMinutes) {
    config->Init();
    Run();
    ASSERT_EQ(remote.fetches, 1);
    EXPECT_EQ(remote.lastCacheExpiration, std::chrono::seconds{900}) << "the fetch asks for 15 minutes";
    struct Case {
        double minutes;  // after the first fetch
        int fetches;     // fetches by then
    };
    for (const Case& c : {Case{10, 1}, Case{14.9, 1}, Case{15.1, 2}, Case{16, 2}, Case{30.3, 3}}) {
        MinutesLater(c.minutes);
        Resume();
        EXPECT_EQ(remote.fetches, c.fetches) << c.minutes << " minutes in";
    }
    EXPECT_EQ(counter.raises, 3);
}

TEST_F(RemoteConfigTest, OnlyAnExactStaleMessageRefetchesAndStillAfterFifteenMinutes) {
    config->Init();
    Run();
    const auto push = [](const char* value) {
        Fire::FirebaseMessages::OnMessageReceivedHandler(PushMessage{{{"CONFIG_STATE", value}}});
    };
    MinutesLater(5);
    push("STALE");
    Run();
    EXPECT_EQ(remote.fetches, 1);
    MinutesLater(20);
    push("stale");
    push("FRESH");
    Run();
    EXPECT_EQ(remote.fetches, 1);
    push("STALE");
    Run();
    EXPECT_EQ(remote.fetches, 2);
}

TEST_F(RemoteConfigTest, AThrottledFetchIsReportedAndAppliesNothing) {
    remote.nextFetch = {RemoteConfig::LastFetchStatus::Failure, RemoteConfig::FetchFailureReason::Throttled};
    config->Init();
    Run();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"RemoteConfigThrottled"}));
    EXPECT_FLOAT_EQ(game.GameTime, 120.0f);
    EXPECT_EQ(counter.raises, 0);
    EXPECT_FALSE(Fire::RemoteConfig::ConfigurationApplied());
    EXPECT_FALSE(config->FetchExist());
    EXPECT_TRUE(config->isInitialized);
}

TEST_F(RemoteConfigTest, AMalformedValueLeavesTheAssetAndTheEventStillComes) {
    remote.Set("GameSettings", R"({"GameTime": 6)");
    config->Init();
    Run();
    EXPECT_FLOAT_EQ(game.GameTime, 120.0f);
    EXPECT_EQ(counter.raises, 1);
}

TEST_F(RemoteConfigTest, NothingActivatedRaisesNothingButCountsAsAFetch) {
    remote.activateAnswer = false;
    config->Init();
    Run();
    EXPECT_EQ(counter.raises, 0);
    EXPECT_TRUE(config->FetchExist());
}

}  // namespace
