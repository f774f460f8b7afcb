/*
 * Checks the shared set of platform services: what callers get before an install, and how a
 * partial install is filled up. The tests read it through CurrentServices, compare it with
 * DefaultServices, and call the default back ends to see them answer with failures or nothing. The
 * installed set outlasts a test, so the fixture puts the defaults back after each one.
 */
#include "platform/sdk/Services.h"

#include <gtest/gtest.h>

#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/ReviewService.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/fire/AnalyticsService.h"
#include "platform/sdk/gameservices/GameServicesPlatform.h"
#include "support/FakeAdSdk.h"

using namespace platform;

namespace {
class ServicesTest : public ::testing::Test {
protected:
    void TearDown() override { InstallServices({}); }
};

// A run that installed nothing (or a test that installed only what it looks
// at) finds a harmless back end behind every member.
TEST_F(ServicesTest, BeforeAnyInstallEveryMemberIsAHarmlessDefault) {
    const Services& s = CurrentServices();
    EXPECT_EQ(s, DefaultServices());
    for (const void* member :
         {static_cast<const void*>(s.ads), static_cast<const void*>(s.config),
          static_cast<const void*>(s.analytics), static_cast<const void*>(s.push),
          static_cast<const void*>(s.gameServices), static_cast<const void*>(s.notifications),
          static_cast<const void*>(s.review), static_cast<const void*>(s.http)})
        EXPECT_NE(member, nullptr);

    s.ads->Init("key", {AdUnit::INTERSTITIAL});
    s.ads->LoadInterstitial();
    EXPECT_FALSE(s.ads->IsInterstitialReady());
    EXPECT_FALSE(s.ads->IsRewardedVideoAvailable());
    EXPECT_EQ(s.config->GetValue("GameSettings").source, RemoteConfig::ValueSource::StaticValue);
    // Every sign-in and report is answered once, and as a failure.
    int answers = 0, successes = 0;
    // Adds 1 to answers on each call but only ok's 1 or 0 to successes, so two failures end as 2
    // and 0.
    const auto answer = [&](bool ok) { ++answers, successes += ok; };
    s.gameServices->Authenticate(false, answer);
    s.gameServices->ReportScore("board", 5, answer);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(s.gameServices->IsAuthenticated());
    s.notifications->Schedule(LocalNotification{});
    EXPECT_TRUE(s.notifications->Pending().empty());
    const auto review = s.review->RequestReviewFlow();
    // The request is finished on return, so its error can be read without stepping a frame.
    ASSERT_TRUE(review->IsDone());
    EXPECT_EQ(review->Error(), ReviewErrorCode::StoreNotFound);
}

TEST_F(ServicesTest, AnInstallKeepsWhatItNamesAndDefaultsTheRest) {
    FakeAdSdk ads;
    AnalyticsService analytics;
    // Taken before the install: its ads pointer must still be the default one afterwards.
    const Services& before = CurrentServices();
    InstallServices({.ads = &ads, .analytics = &analytics});
    const Services& s = CurrentServices();
    EXPECT_EQ(s.ads, &ads);
    EXPECT_EQ(s.analytics, &analytics);
    const Services& d = DefaultServices();
    EXPECT_EQ(s.config, d.config);
    EXPECT_EQ(s.gameServices, d.gameServices);
    EXPECT_EQ(s.http, d.http);
    // A set once handed out never changes: a worker holding it reads what it read.
    EXPECT_EQ(before.ads, d.ads);

    InstallServices({});
    EXPECT_EQ(CurrentServices(), DefaultServices());
    // Going back to the defaults does not clear a set someone already holds; it still points at
    // the fake.
    EXPECT_EQ(s.ads, &ads);
}
}  // namespace
