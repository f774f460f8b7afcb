#include "framework/ads/AdBanner.h"
#include "framework/ads/AdInterstitial.h"
#include "framework/ads/AdRewardedVideo.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/BannerCanvasScale.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

using namespace Halvorn::Ads;

class AdUnitsTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        StartFacade();
        sdk->calls.clear();
    }
    void Drain() { Step(12); }  // the main-thread queue runs one answer per frame
};

TEST_F(AdUnitsTest, TimeGateHoldsTheNextInterstitialForTheLimit) {
    Advertising::SetTimeLimitInterstitial(30);
    sdk->interstitialReady = true;
    EXPECT_TRUE(AdInterstitial::isReady(false)) << "the first show of a process is not held back";
    const auto now = static_cast<float>(Time::time());
    struct Case {
        float shownAgo;
        bool ready;
    };
    // Shown at 100 and asked at 120 and 131.
    for (const Case& c : {Case{20, false}, Case{31, true}}) {
        AdInterstitial::lastShowTime = now - c.shownAgo;
        EXPECT_EQ(AdInterstitial::isReady(false), c.ready) << c.shownAgo;
        EXPECT_TRUE(AdInterstitial::isReady(true));
    }
    sdk->interstitialReady = false;
    EXPECT_FALSE(AdInterstitial::isReady(false));
    EXPECT_FALSE(AdInterstitial::isReady(true));
}

TEST_F(AdUnitsTest, InterstitialNotReadyIsRefusedWithNotReady509) {
    Record(HalvornEvent::OnAdvertisingInterstitialShowFailed, "show failed");
    Record(HalvornEvent::OnAdvertisingInterstitialShow, "show");
    std::string message;
    int code = 0;
    const auto failed = Advertising::FailCallback::Closure([&](const std::string& m, std::int32_t c) {
        message = m;
        code = c;
    });
    Advertising::AddInterstitialFailedCallback(failed);
    Advertising::ShowInterstitial();
    EXPECT_EQ(message, "not_ready");
    EXPECT_EQ(code, 509);
    EXPECT_EQ(log, std::vector<std::string>{"show failed (none)"});
    EXPECT_EQ(AdInterstitial::lastShowTime, 0);
    EXPECT_TRUE(sdk->calls.empty());
}

TEST_F(AdUnitsTest, InterstitialShowAnnouncesBeforeTheSdkAndCloseLoadsTheNext) {
    Record(HalvornEvent::OnAdvertisingInterstitialShow, "show event");
    Record(HalvornEvent::OnAdvertisingInterstitialClosed, "closed event");
    const auto shown = Advertising::Callback::Closure([&] { log.push_back("show list"); });
    const auto closed = Advertising::Callback::Closure([&] { log.push_back("closed list"); });
    Advertising::AddInterstitialShowCallback(shown);
    Advertising::AddInterstitialClosedCallback(closed);
    sdk->interstitialReady = true;
    Advertising::ShowInterstitial();
    EXPECT_EQ(log, (std::vector<std::string>{"show list", "show event (none)"}));
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"show_interstitial"});
    EXPECT_GT(AdInterstitial::lastShowTime, 0);

    sdk->interstitialReady = false;
    FakeAdSdk::FromWorker([&] { sdk->interstitialClosed.Raise(); });
    EXPECT_EQ(sdk->calls.back(), "load_interstitial") << "asked for at once, on the SDK's thread";
    EXPECT_EQ(log.size(), 2u) << "the lists run on the main thread only";
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"show list", "show event (none)", "closed list",
                                             "closed event (none)"}));
}

TEST_F(AdUnitsTest, RewardedThenClosedRunsListsAndEventsOnTheMainThreadInOrder) {
    for (auto [event, name] :
         {std::pair{HalvornEvent::OnAdvertisingRewardedVideoRewarded, "rewarded event"},
          std::pair{HalvornEvent::OnAdvertisingRewardedVideoClosed, "closed event"},
          std::pair{HalvornEvent::OnAdvertisingRewardedVideoAvailabilityChanged, "available event"}})
        Record(event, name);
    const auto reward = Advertising::StatusCallback::Closure(
        [&](bool r) { log.push_back(std::string("reward list ") + (r ? "true" : "false")); });
    const auto close = Advertising::Callback::Closure([&] { log.push_back("close list"); });
    const auto available = Advertising::StatusCallback::Closure(
        [&](bool a) { log.push_back(std::string("available list ") + (a ? "true" : "false")); });
    sdk->videoAvailable = true;
    Advertising::AddVideoRewardCallback(reward);
    Advertising::AddVideoClosedCallback(close);
    Advertising::AddVideoAvailableCallback(available);
    Advertising::ShowRewardedVideo();
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"show_rewarded_video"});

    FakeAdSdk::FromWorker([&] {
        sdk->rewardedVideoRewarded.Raise("DefaultRewardedVideo");
        sdk->rewardedVideoClosed.Raise();  // and the next video is there already
    });
    EXPECT_TRUE(log.empty());
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"reward list true", "rewarded event true", "close list",
                                             "closed event (none)", "available list true",
                                             "available event true"}));
}

TEST_F(AdUnitsTest, RewardedShowFailureEndsTheShowWithFalseAndTheSdksError) {
    Record(HalvornEvent::OnAdvertisingRewardedVideoRewarded, "rewarded event");
    Record(HalvornEvent::OnAdvertisingRewardedVideoShowFailed, "show failed event");
    const auto reward = Advertising::StatusCallback::Closure(
        [&](bool r) { log.push_back(std::string("reward list ") + (r ? "true" : "false")); });
    Advertising::AddVideoRewardCallback(reward);
    FakeAdSdk::FromWorker([&] { sdk->rewardedVideoShowFailed.Raise(AdError{1002, "could not show"}); });
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"reward list false", "rewarded event false",
                                             "show failed event 1002 could not show"}));
}

TEST_F(AdUnitsTest, RewardedShowWithoutAVideoDoesNothing) {
    Record(HalvornEvent::OnAdvertisingRewardedVideoShow, "show");
    Advertising::ShowRewardedVideo();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_EQ(AdRewardedVideo::lastShowTime, 0);
}

TEST_F(AdUnitsTest, BannerAskedForBeforeItLoadsShowsWhenItLoads) {
    Record(HalvornEvent::OnAdvertisingBannerLoaded, "loaded");
    Record(HalvornEvent::OnAdvertisingBannerShow, "show");
    Record(HalvornEvent::OnAdvertisingBannerHide, "hide");
    Advertising::ShowBanner();
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_TRUE(log.empty());
    Advertising::HideBanner();  // told to the SDK at once; the earlier show still waits for the load
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"hide_banner"});
    EXPECT_EQ(log, std::vector<std::string>{"hide (none)"});

    FakeAdSdk::FromWorker([&] { sdk->bannerLoaded.Raise(); });
    Drain();
    EXPECT_TRUE(AdBanner::isLoaded);
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"hide_banner", "display_banner"}));
    EXPECT_EQ(log, (std::vector<std::string>{"hide (none)", "loaded (none)", "show (none)"}));
}

TEST_F(AdUnitsTest, FailedLoadsPassOnTheSdksCodeAndAskAgainLater) {
    Record(HalvornEvent::OnAdvertisingInterstitialLoadFailed, "interstitial load failed");
    Record(HalvornEvent::OnAdvertisingBannerLoadFailed, "banner load failed");
    FakeAdSdk::FromWorker([&] {
        sdk->interstitialLoadFailed.Raise(AdError{1001, "no fill"});
        sdk->bannerLoadFailed.Raise(AdError{1001, "no fill"});
    });
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial load failed 1001 no fill",
                                             "banner load failed (none)"}));
    EXPECT_TRUE(sdk->calls.empty()) << "not at once";
    Time::setTimeScale(1);
    StepSeconds(121);
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "load_interstitial"), 1);
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "load_banner BANNER 2"), 1);
}

TEST_F(AdUnitsTest, BannerCanvasScalesWithTheScreenHeight) {
    Screen::SetSize(1920, 1080);
    GameObject* go = GameObject::Create("Banner");
    go->SetActive(false);
    auto* scaler = go->AddComponent<CanvasScaler>();
    auto* scale = go->AddComponent<BannerCanvasScale>();
    scale->canvasScaler = scaler;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(scale->scaleFactor, 0.5625f);
    EXPECT_FLOAT_EQ(scaler->scaleFactor, 0.5625f);
}
