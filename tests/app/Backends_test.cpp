// The composition root and the registry's promise: the game reaches its back
// ends only through CurrentServices(), so a test that installs fakes there
// sees every part of the game talk to them.
#include "app/Backends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "framework/ads/Advertising.h"
#include "framework/core/config/GameConfig.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/review/InAppReviewManager.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/core/utilities/Utility.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/FakeRemoteConfig.h"
#include "framework/fire/FirebaseBase.h"
#include "framework/fire/FirebaseMessages.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/RemoteConfig.h"
#include "framework/fire/RemoteSettingsBase.h"
#include "framework/gameservices/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/ReviewService.h"
#include "platform/sdk/fire/PushMessaging.h"
#include "platform/sdk/local/LocalNotificationStore.h"
#include "platform/sdk/local/LocalReviewService.h"
#include "platform/sdk/local/ads/LocalAdNetwork.h"
#include "platform/sdk/local/gameservices/LocalGameServices.h"
#include "platform/system/ScratchDir.h"
#include "support/EngineFixture.h"
#include "support/FakeAdSdk.h"
#include "support/FakeGameServices.h"

using namespace platform;

namespace {
using Strings = std::vector<std::string>;

// Keeps the topics in the order they were subscribed. GiveToken plays the push service's part,
// passing a token to ReportToken whenever the test wants one to arrive.
class RecordingPush final : public PushMessaging {
public:
    Strings topics;
    void Subscribe(const std::string& topic) override { topics.push_back(topic); }
    void GiveToken(const std::string& token) { ReportToken(token); }
};

// Remembers the titles given to Schedule; the other calls do nothing or give back empty lists.
class RecordingNotifications final : public NotificationPlatform {
public:
    Strings scheduled;
    void RegisterChannels(std::span<const NotificationChannel>) override {}
    std::vector<NotificationChannel> Channels() const override { return {}; }
    int Schedule(const LocalNotification& n) override {
        scheduled.push_back(n.title);
        // The new length serves as the id, so the first notification gets 1, the second 2, and no
        // two share one.
        return static_cast<int>(scheduled.size());
    }
    bool SetReschedule(int, bool) override { return true; }
    void CancelAll() override {}
    std::vector<PendingNotification> Pending() const override { return {}; }
    void Poll(const DateTime&) override {}
};

// Counts review requests and fails each of them. A launch goes through the same counter, so a
// total of 1 also means that no launch followed the failed request.
class CountingStore final : public ReviewService {
public:
    int requests = 0;
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ++requests;
        auto op = std::make_shared<ReviewOperation>();
        // Completed before it is returned, so the caller receives an operation that has already
        // failed and the test needs no wait for it.
        op->Complete(ReviewErrorCode::ServiceUnavailable);
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        return RequestReviewFlow();
    }
};

class BackendsTest : public EngineFixture {
protected:
    // These classes keep static state that outlives a single test, so it is cleared here as well
    // as in TearDown; a test then starts clean whatever ran before it in the process.
    void SetUp() override {
        EngineFixture::SetUp();
        Halvorn::Core::Events::EventSystem::ResetForTests();
        Halvorn::Core::GameConfig::ResetForTests();
        Halvorn::Ads::Advertising::ResetForTests();
        Halvorn::Fire::Analytics::ResetForTests();
        Halvorn::Fire::FirebaseBase::ResetForTests();
        Halvorn::PlayGamesServices::GameServices::ResetForTests();
        Halvorn::Core::Utilities::MainThreadQueue::Init();
    }
    void TearDown() override {
        // The fakes are locals of the test body and are destroyed before TearDown runs. The
        // registry gives up its pointers to them first, ahead of the resets that follow, and the
        // engine is taken down last.
        InstallServices({});
        Halvorn::Fire::FirebaseMessages::ClearCallbacks();
        Halvorn::Ads::Advertising::ResetForTests();
        Halvorn::Fire::Analytics::ResetForTests();
        Halvorn::Fire::FirebaseBase::ResetForTests();
        Halvorn::PlayGamesServices::GameServices::ResetForTests();
        Halvorn::Core::Events::EventSystem::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(BackendsTest, EveryBackEndSwappedThroughTheRegistryIsTheOneTheGameTalksTo) {
    FakeAdSdk ads;
    FakeRemoteConfig config;
    RecordingAnalytics analytics;
    RecordingPush push;
    FakeGameServices gameServices;
    RecordingNotifications notifications;
    CountingStore review;
    HttpClient http;
    // A value that this fake alone holds, so reading it back through the game's settings shows
    // which configuration answered.
    config.Set("probe", "from the fake");
    // One install, nothing else: the fakes' own constructors installed
    // themselves one by one, so this also shows the set replaces them all.
    InstallServices({&ads, &config, &analytics, &push, &gameServices, &notifications, &review, &http});

    SceneManager::Register("backends_scene", -1, [] {});
    SceneManager::LoadSceneImmediate("backends_scene");
    GameObject::Create("Advertising")->AddComponent<Halvorn::Ads::Advertising>();
    GameObject::Create("GameServices")->AddComponent<Halvorn::PlayGamesServices::GameServices>();
    Halvorn::Core::InAppReview::InAppReviewManager::Init();
    Step(2);

    // The mobile services start as the game's service object starts them.
    GameObject* go = GameObject::Create("Halvorn Firebase");
    // The fields are filled by hand before the next Step, so the first frame this object sees
    // already has its analytics and remote configuration in place.
    auto* base = go->AddComponent<Halvorn::Fire::FirebaseBase>();
    base->analytics = go->AddComponent<Halvorn::Fire::Analytics>();
    base->remoteConfig = go->AddComponent<Halvorn::Fire::RemoteConfig>();
    // No settings scripts take part here; the test reads its one value directly.
    base->remoteConfig->SettingsScripts.clear();
    // Start-up needs an unknown number of frames, so this sleeps 2 ms and steps one frame, up to
    // 500 times, about a second of sleeping at most, and leaves as soon as collection is on.
    // Running out of rounds is not reported here but by the check of analytics.collecting below.
    for (int i = 0; i < 500 && !analytics.collecting; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    // From here on the game's own entry points are called, not the fakes, so whatever a fake
    // records has come through the registry. The token is the exception, as it travels from the
    // service to the game.
    Halvorn::Fire::Analytics::LogEvent("probe_event");
    push.GiveToken("token");
    Halvorn::Core::Utilities::Utility::SendNotification("Come back", "body", std::chrono::minutes(5),
                                                        Halvorn::Core::Utilities::Channel::Reminder);
    Halvorn::Core::InAppReview::InAppReviewManager::Rate();
    Halvorn::PlayGamesServices::GameServices::OpenAchievements();
    // Gives work that was put off to a later frame the chance to reach the fakes before they are
    // examined.
    Step(4);

    // Matched by its beginning, since the recorded call carries further text after "init ".
    EXPECT_TRUE(std::ranges::any_of(ads.calls, [](const std::string& c) { return c.starts_with("init "); }));
    EXPECT_EQ(Halvorn::Fire::RemoteSettingsBase::GetString("probe"), "from the fake");
    EXPECT_TRUE(analytics.collecting);
    // The whole list is compared, here and for the topics and game service calls, so an extra or
    // repeated entry fails as surely as a missing one.
    EXPECT_EQ(analytics.events, Strings{"probe_event"});
    EXPECT_EQ(push.topics, Strings{"PUSH_RC"});
    EXPECT_EQ(gameServices.calls, (Strings{"initialize", "sign-in"}));
    // Counted by title: other notifications in the list do not matter, but a second copy of this
    // one does.
    EXPECT_EQ(std::ranges::count(notifications.scheduled, "Come back"), 1);
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(CurrentServices().http, &http);
}

// The local back ends of a run are the ones installed, none of them a
// default; at exit the defaults come back before the back ends go.
TEST_F(BackendsTest, TheLocalBackEndsAreInstalledUntilTheyGo) {
    // Declared before the back ends, so the folder is still there while they are being destroyed.
    ScratchDir dir;
    Options options;
    options.seed = 7;
    std::unique_ptr<Backends> backends = MakeLocalBackends(options, {dir.path(), true});
    backends->Install();
    const Services& s = CurrentServices();
    const Services& d = DefaultServices();
    EXPECT_EQ(s, backends->services());
    // The cast checks the concrete type, so a null pointer or a different implementation fails.
    // The three services after these are only compared with the defaults by address.
    EXPECT_NE(dynamic_cast<LocalAdNetwork*>(s.ads), nullptr);
    EXPECT_NE(dynamic_cast<LocalGameServices*>(s.gameServices), nullptr);
    EXPECT_NE(dynamic_cast<LocalNotificationStore*>(s.notifications), nullptr);
    EXPECT_NE(dynamic_cast<LocalReviewService*>(s.review), nullptr);
    EXPECT_NE(s.config, d.config);
    EXPECT_NE(s.analytics, d.analytics);
    EXPECT_NE(s.push, d.push);

    // Destruction alone must restore the defaults; nothing is uninstalled by hand. The registry is
    // asked again afterwards, without using the reference taken earlier.
    backends.reset();
    EXPECT_EQ(CurrentServices(), DefaultServices());
}
}  // namespace
