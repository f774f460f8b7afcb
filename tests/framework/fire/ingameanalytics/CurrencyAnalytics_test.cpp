#include "framework/fire/ingameanalytics/CurrencyAnalytics.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/ingameanalytics/CrossPromotionAnalytics.h"
#include "framework/fire/ingameanalytics/GPGAnalytics.h"
#include "framework/fire/ingameanalytics/WindowsAnalytics.h"
#include "framework/gameservices/GameServices.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace Fire = Halvorn::Fire;
using namespace Fire::InGameAnalytics;

namespace {

class InGameAnalyticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Halvorn::Core::Utilities::MainThreadQueue::Init();
        Fire::Analytics::ResetForTests();
        Fire::Analytics::isEnabled().SetValue(true);
        Fire::Analytics::AnalyticsReady = true;
    }
    void TearDown() override {
        Fire::Analytics::ResetForTests();
        EngineFixture::TearDown();
    }
    std::vector<std::string> Sent() {
        Step(10);
        return analytics.events;
    }
    RecordingAnalytics analytics;
};

TEST_F(InGameAnalyticsTest, EarningNothingSendsNothingAndSpendingSendsTheAmount) {
    CurrencyAnalytics::Earn(0);
    CurrencyAnalytics::Earn(-5);
    CurrencyAnalytics::Spend(50);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "spend_virtual_currency(virtual_currency_name=points,value=50,source=default)"}));
}

TEST_F(InGameAnalyticsTest, WindowAndCrossPromotionEvents) {
    WindowsAnalytics::Showed("");
    WindowsAnalytics::Showed("shop");
    WindowsAnalytics::Closed("shop");
    CrossPromotionAnalytics::WidgetClicked("rally");
    CrossPromotionAnalytics::WindowGameNameConfirm("Rally Rush");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"window(opened=shop)", "window(closed=shop)",
                                                "CrossPromotion(rally_widget_click=1)",
                                                "CP_Names(confirm=Rally Rush)"}));
}

TEST_F(InGameAnalyticsTest, EventsQueuedBeforeAnalyticsIsReadyAreDropped) {
    Fire::Analytics::AnalyticsReady = false;
    CurrencyAnalytics::Earn(10);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(InGameAnalyticsTest, GameServicesOutcomesAreSentFromTheFirstFrameUntilTheListenerIsGone) {
    using Halvorn::PlayGamesServices::GameServices;
    GameObject* go = GameObject::Create("analytics");
    go->AddComponent<GPGAnalytics>();
    GameServices::OnAchievementUnlocked.Raise("early");  // before its first frame: not heard
    Step();
    GameServices::OnAchievementUnlocked.Raise("eat_10_rats");
    GameServices::OnLeaderboardUpdate.Raise("matches_as_rat", std::int64_t{5000000000});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"unlock_achievement(achievement_id=eat_10_rats)",
                                                "post_score(score=5000000000)"}));
    GameObject::Destroy(go);
    Step();
    GameServices::OnAchievementUnlocked.Raise("late");
    EXPECT_TRUE(Sent().size() == 2);
}

}  // namespace
