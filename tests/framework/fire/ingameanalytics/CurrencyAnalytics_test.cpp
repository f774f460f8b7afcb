#include "framework/fire/ingameanalytics/CurrencyAnalytics.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/ingameanalytics/CrossPromotionAnalytics.h"
#include "framework/fire/ingameanalytics/WindowsAnalytics.h"
#include "support/EngineFixture.h"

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

}  // namespace
