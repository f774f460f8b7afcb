#include "framework/ads/Advertising.h"

#include "framework/ads/AdExample.h"
#include "framework/ads/AdsFixture.h"
#include "framework/core/privacy/Prefs.h"

using namespace platform;

using Halvorn::Ads::Advertising;
using Halvorn::Core::Privacy::Prefs;
using Halvorn::Core::Privacy::UserPrivacyConsentStatus;

class AdvertisingTest : public AdsFixture {};

TEST_F(AdvertisingTest, InitialisesTheSdkInOrderAndOnlyThenAnswers) {
    sdk->interstitialReady = sdk->videoAvailable = true;
    int initialised = 0;
    const auto counter = Advertising::Callback::Closure([&] { ++initialised; });
    Advertising::OnInitialized.Add(counter);
    Record(HalvornEvent::OnAdvertisingInitialized, "initialized");

    GameObject::Create("Advertising")->AddComponent<Advertising>();
    EXPECT_FALSE(Advertising::IsRewardedVideoReady(false));
    EXPECT_FALSE(Advertising::IsInterstitialReady(true));
    EXPECT_TRUE(sdk->calls.empty());

    Step();
    EXPECT_TRUE(Advertising::IsInitialized());
    EXPECT_TRUE(Advertising::IsRewardedVideoReady(false));
    EXPECT_TRUE(Advertising::IsInterstitialReady(true));
    const std::vector<std::string> expected{
        "consent false",
        "metadata do_not_sell=true",
        "metadata AdMob_TFUA=false",
        "metadata UnityAds_COPPA=false",
        "metadata Pangle_COPPA=0",
        "init " + Halvorn::Core::GameConfig::Instance().ironsource_id_android +
            " interstitial rewarded_video banner",
        "load_banner BANNER 2",  // the interstitial is ready already: no load asked for
    };
    EXPECT_EQ(sdk->calls, expected);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(log, std::vector<std::string>{"initialized (none)"});
}

TEST_F(AdvertisingTest, ConsentFollowsTheStoredStatus) {
    struct Case {
        std::optional<UserPrivacyConsentStatus> stored;
        const char* consent;
        const char* doNotSell;
    };
    for (const Case& c :
         {Case{UserPrivacyConsentStatus::DENIED, "consent false", "metadata do_not_sell=true"},
          Case{UserPrivacyConsentStatus::AUTHORIZED, "consent true", "metadata do_not_sell=false"},
          Case{std::nullopt, "consent false", "metadata do_not_sell=true"}}) {
        TearDown();
        SetUp();
        if (c.stored) Prefs::SetUserPrivacyConsentStatus(*c.stored);
        StartFacade();
        ASSERT_GE(sdk->calls.size(), 2u);
        EXPECT_EQ(sdk->calls[0], c.consent);
        EXPECT_EQ(sdk->calls[1], c.doNotSell);
    }
}

TEST_F(AdvertisingTest, ASecondComponentLogsRemovesItselfAndDoesNotInitialiseAgain) {
    GameObject* first = GameObject::Create("Advertising");
    first->AddComponent<Advertising>();
    GameObject* second = GameObject::Create("Advertising2");
    second->AddComponent<Advertising>();
    Step(2);

    int errors = 0;
    for (const auto& line : Log::RecentLines())
        if (line.level == Log::Level::Error) {
            ++errors;
            EXPECT_EQ(line.message, Advertising::kDuplicateMessage);
        }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(GameObject::Find("Advertising2"), nullptr);
    EXPECT_NE(GameObject::Find("Advertising"), nullptr);
    EXPECT_EQ(std::count_if(sdk->calls.begin(), sdk->calls.end(),
                            [](const std::string& c) { return c.rfind("init ", 0) == 0; }),
              1);
}

TEST_F(AdvertisingTest, PauseReachesTheSdkOnlyOnceInitialised) {
    GameObject::Create("Advertising")->AddComponent<Advertising>();
    Engine::Get().SetApplicationPaused(true);
    Engine::Get().SetApplicationPaused(false);
    EXPECT_TRUE(sdk->calls.empty());
    Step();
    sdk->calls.clear();
    Engine::Get().SetApplicationPaused(true);
    Engine::Get().SetApplicationPaused(false);
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"pause true", "pause false"}));
}

TEST_F(AdvertisingTest, TimeLimitZeroLeavesReadinessToTheSdk) {
    StartFacade();
    Advertising::SetTimeLimitInterstitial(0);
    EXPECT_EQ(Halvorn::Core::GameConfig::Instance().interstitial_time_between, 0);
    sdk->interstitialReady = true;
    Advertising::ShowInterstitial();
    Step();
    EXPECT_TRUE(Advertising::IsInterstitialReady(false));
    sdk->interstitialReady = false;
    EXPECT_FALSE(Advertising::IsInterstitialReady(false));
}

TEST_F(AdvertisingTest, OperationsBeforeInitialisationAreIgnored) {
    sdk->interstitialReady = sdk->videoAvailable = true;
    Advertising::ShowBanner();
    Advertising::ShowInterstitial();
    Advertising::ShowRewardedVideo();
    Advertising::HideBanner();
    EXPECT_TRUE(sdk->calls.empty());
}

TEST_F(AdvertisingTest, ExampleShowsWhatIsReadyAndDropsItsCallbacks) {
    StartFacade();
    sdk->interstitialReady = sdk->videoAvailable = true;
    sdk->calls.clear();
    auto* example = GameObject::Create("AdExample")->AddComponent<Halvorn::Ads::AdExample>();
    Step();
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"hide_banner", "show_interstitial", "show_rewarded_video"}));
    FakeAdSdk::FromWorker([&] {
        sdk->interstitialClosed.Raise();
        sdk->interstitialClosed.Raise();
        sdk->rewardedVideoRewarded.Raise("p");
        sdk->rewardedVideoRewarded.Raise("p");
    });
    Step(10);
    EXPECT_EQ(example->interstitialsClosed, 1);
    EXPECT_EQ(example->rewards, 1);
}
