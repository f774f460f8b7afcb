#include "progression/wallet/CurrencyController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/ProgressionFixture.h"
#include "progression/wallet/Prefs.h"

using namespace platform;

namespace {
std::vector<int> earned, spent;
int changes = 0;
void OnEarned(int v) { earned.push_back(v); }
void OnSpent(int v) { spent.push_back(v); }
void OnChanged() { ++changes; }

class CurrencyControllerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        earned.clear();
        spent.clear();
        changes = 0;
        CurrencyController::reportEarned = Delegate<int>::Bind<&OnEarned>();
        CurrencyController::reportSpent = Delegate<int>::Bind<&OnSpent>();
        CurrencyController::OnMoneyChanged.Add(Delegate<>::Bind<&OnChanged>());
    }
    void TearDown() override {
        CurrencyController::OnMoneyChanged.Remove(Delegate<>::Bind<&OnChanged>());
        CurrencyController::reportEarned = {};
        CurrencyController::reportSpent = {};
        ProgressionFixture::TearDown();
    }
    static CurrencyController* MakeWallet() {
        return GameObject::Create("Wallet")->AddComponent<CurrencyController>();
    }
};

TEST_F(CurrencyControllerTest, ANegativeSavedBalanceReadsAsNothing) {
    PlayerPrefs::SetInt(CurrencyController::kPointsKey, -2147482590);
    Log::SetEcho(false);
    Log::ClearRecent();
    EXPECT_EQ(MakeWallet()->playerPoints(), 0);
    EXPECT_EQ(CurrencyController::StoredBalance(), 0);
    bool warned = false;
    for (const auto& line : Log::RecentLines())
        warned = warned ||
                 (line.level == Log::Level::Warning && line.message.find("negative") != std::string::npos);
    Log::SetEcho(true);
    EXPECT_TRUE(warned);
}

TEST_F(CurrencyControllerTest, FirstStartHasNothing) {
    auto* w = MakeWallet();
    EXPECT_EQ(CurrencyController::Instance(), w);
    EXPECT_EQ(w->playerPoints(), 0);
    EXPECT_EQ(Prefs::TotalPlayerEarnedCurrency(), 0);
    EXPECT_EQ(Prefs::FirstOpenTime(), DateTime::MinValue());
}

TEST_F(CurrencyControllerTest, EarningCreditsBalanceAndLifetimeTotalAndTellsEveryone) {
    PlayerPrefs::SetInt("points", 40);
    auto* w = MakeWallet();
    w->EarnPoints(120);
    w->EarnPoints(5);
    EXPECT_EQ(w->playerPoints(), 165);
    EXPECT_EQ(PlayerPrefs::GetInt("points"), 165);
    EXPECT_EQ(PlayerPrefs::GetString("TotalPlayerEarnedCurrency"), "125");
    EXPECT_EQ(earned, (std::vector<int>{120, 5}));
    EXPECT_EQ(changes, 2);
}

TEST_F(CurrencyControllerTest, EarningZeroWritesAndRaisesButReportsNothing) {
    auto* w = MakeWallet();
    ASSERT_FALSE(PlayerPrefs::HasKey("points"));
    w->EarnPoints(0);
    EXPECT_EQ(w->playerPoints(), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("points"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(earned.empty());
}

TEST_F(CurrencyControllerTest, SpendingTheWholeBalanceLeavesZero) {
    PlayerPrefs::SetInt("points", 500);
    auto* w = MakeWallet();
    w->SpendPoints(500);
    EXPECT_EQ(w->playerPoints(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("points", -1), 0);
    EXPECT_EQ(spent, std::vector<int>{500});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs::TotalPlayerEarnedCurrency(), 0);  // spending leaves the lifetime total alone
}

TEST_F(CurrencyControllerTest, UnreadableLifetimeTotalStartsAgainFromTheNextEarning) {
    PlayerPrefs::SetString("TotalPlayerEarnedCurrency", "lots");
    EXPECT_EQ(Prefs::TotalPlayerEarnedCurrency(), 0);
    MakeWallet()->EarnPoints(70);
    EXPECT_EQ(PlayerPrefs::GetString("TotalPlayerEarnedCurrency"), "70");
}

TEST_F(CurrencyControllerTest, LifetimeTotalGoesPastThirtyTwoBits) {
    Prefs::setTotalPlayerEarnedCurrency(4'294'967'000LL);
    MakeWallet()->EarnPoints(1000);
    EXPECT_EQ(Prefs::TotalPlayerEarnedCurrency(), 4'294'968'000LL);
}

TEST_F(CurrencyControllerTest, LaterWalletsReadTheStoredBalanceAndTheFirstStaysInstance) {
    auto* first = MakeWallet();
    first->EarnPoints(300);
    auto* second = MakeWallet();
    EXPECT_EQ(second->playerPoints(), 300);
    EXPECT_EQ(CurrencyController::Instance(), first);
    EXPECT_FALSE(second->gameObject()->destroyRequested());

    GameObject::Destroy(first->gameObject());
    Step();
    auto* third = MakeWallet();
    EXPECT_EQ(CurrencyController::Instance(), third);
    EXPECT_EQ(third->playerPoints(), 300);
}
}  // namespace
