#include "game/AdvertisingEventsListener.h"

#include "framework/ads/AdsFixture.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "game/GameStateManager.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

using Halvorn::Fire::Settings::AdvertisingSettings;
using qendo::AdvertisingEventsListener;

class AdvertisingEventsListenerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        settings.Init();
        StartFacade();
        GameObject::Create("listener")->AddComponent<AdvertisingEventsListener>();
        sdk->interstitialReady = true;
        sdk->calls.clear();
    }
    void TearDown() override {
        AdsFixture::TearDown();
        AdvertisingSettings::instance = nullptr;
    }
    long Shows() const { return std::count(sdk->calls.begin(), sdk->calls.end(), "show_interstitial"); }

    AdvertisingSettings settings;
};

TEST_F(AdvertisingEventsListenerTest, DefaultSwitchesShowAfterAMatchEndButNotAtItsStart) {
    GameStateManager::OnLevelCompleted.Raise();
    EXPECT_EQ(Shows(), 1);
    GameStateManager::OnLevelLoading.Raise();
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AdvertisingEventsListenerTest, LoadingSwitchedOnShowsAtTheStart) {
    settings.interstitial_on_loading = true;
    GameStateManager::OnLevelLoading.Raise();
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AdvertisingEventsListenerTest, TwoFailedMatchesTenSecondsApartBothShow) {
    GameStateManager::OnLevelFailed.Raise();
    StepSeconds(10);
    GameStateManager::OnLevelFailed.Raise();
    EXPECT_EQ(Shows(), 2);
}

TEST_F(AdvertisingEventsListenerTest, NothingShowsBeforeTheFacadeIsUpOrWithTheSwitchOff) {
    settings.interstitial_on_complete = false;
    GameStateManager::OnLevelCompleted.Raise();
    Halvorn::Ads::Advertising::initialized = false;
    GameStateManager::OnLevelFailed.Raise();
    EXPECT_EQ(Shows(), 0);
}

// Each switch governs its own moment and no other.
TEST_F(AdvertisingEventsListenerTest, EachMomentFollowsItsOwnSwitch) {
    CallbackList<>* moments[] = {&GameStateManager::OnLevelLoading, &GameStateManager::OnLevelCompleted,
                                 &GameStateManager::OnLevelFailed};
    for (int off = 0; off < 3; ++off) {
        settings.interstitial_on_loading = off != 0;
        settings.interstitial_on_complete = off != 1;
        settings.interstitial_on_failed = off != 2;
        for (int m = 0; m < 3; ++m) {
            sdk->calls.clear();
            moments[m]->Raise();
            EXPECT_EQ(Shows(), m == off ? 0 : 1) << "switch " << off << " off, moment " << m;
        }
    }
}

TEST_F(AdvertisingEventsListenerTest, TheCounterIsWrittenBackAsItWasRead) {
    PlayerPrefs::SetInt(AdvertisingEventsListener::kMissionsPlayedKey, 7);
    GameObject* go = GameObject::Create("second");
    go->SetActive(false);
    auto* listener = go->AddComponent<AdvertisingEventsListener>();
    go->SetActive(true);
    EXPECT_EQ(listener->MissionsPlayed, 7);
    PlayerPrefs::SetInt(AdvertisingEventsListener::kMissionsPlayedKey, 0);
    go->SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetInt(AdvertisingEventsListener::kMissionsPlayedKey), 7);
}
