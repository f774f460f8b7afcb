#include "match/GameOverPanel.h"

#include <sstream>

#include "framework/ads/AdsFixture.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "game/Player.h"
#include "match/GameOverDelayedButton.h"
#include "match/LeaderBoardController.h"
#include "match/RewardVideoButton.h"
#include "match/RewardedVideoStatement.h"
#include "match/ScoreLabel.h"
#include "match/battleManage.h"
#include "match/gameManage.h"
#include "match/playerControl.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/achievements/GamePlayAchievementsController.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "progression/wallet/CurrencyController.h"
#include "support/EngineFixture.h"

using namespace platform;

class GameOverPanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GamePlayDataCollector::ResetStore();
    }
};

TEST_F(GameOverPanelTest, OpeningCountsTheMatchSavesAndTitlesTheResult) {
    for (GameEndType end : {GameEndType::Completed, GameEndType::Failed}) {
        Engine::Get().Shutdown();
        GameState::gameEndType = end;
        GameObject::Create("Player")->AddComponent<playerControl>()->score = 120;
        GameObject* ui = GameObject::Create("gameOverUI");
        ui->SetActive(false);
        auto* panel = ui->AddComponent<GameOverPanel>();
        panel->titleLabel = GameObject::Create("title", ui->transform())->AddComponent<Text>();
        panel->rewardLabel = GameObject::Create("reward", ui->transform())->AddComponent<Text>();
        panel->placeLabel = GameObject::Create("place", ui->transform())->AddComponent<Text>();
        const int before = GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero();
        ui->SetActive(true);
        EXPECT_EQ(GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero(), before + 1);
        EXPECT_NE(PlayerPrefs::GetString(GamePlayDataCollector::kPrefsKey), "");
        EXPECT_EQ(panel->titleLabel->text, end == GameEndType::Completed ? "Completed!" : "Defeated...");
        EXPECT_EQ(panel->rewardLabel->text, "120");
    }
}

// The full screen over a fake ad SDK: rows, reward, offer, notice, held-back buttons.
using Halvorn::Fire::Settings::AdvertisingSettings;

class GameOverScreenTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        GamePlayDataCollector::ResetStore();
        settings.Init();
        StartFacade();
        wallet = GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        if (!Resources::HasTemplate(GameOverPanel::kDefaultRowTemplate))
            Resources::RegisterTemplate(GameOverPanel::kDefaultRowTemplate, [] {
                GameObject* row = GameObject::Create("row");
                auto* label = row->AddComponent<ScoreLabel>();
                label->back1 = row->AddComponent<Image>();
                label->back2 = GameObject::Create("back2", row->transform())->AddComponent<Image>();
                label->placeText = GameObject::Create("place", row->transform())->AddComponent<Text>();
                label->scoreText = GameObject::Create("score", row->transform())->AddComponent<Text>();
                label->playerText = GameObject::Create("name", row->transform())->AddComponent<Text>();
                return row;
            });
    }
    void TearDown() override {
        AdsFixture::TearDown();
        AdvertisingSettings::instance = nullptr;
    }

    GameOverDelayedButton* MakeButton(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        GameObject::Create("label", go->transform());
        return go->AddComponent<GameOverDelayedButton>();
    }

    // A match's characters in the ranking, and the screen opened over them.
    void Open(const std::vector<std::pair<std::string, int>>& characters, const std::string& playerName) {
        auto* ranking = GameObject::Create("ranking")->AddComponent<LeaderBoardController>();
        for (const auto& [name, score] : characters) {
            auto* p = GameObject::Create(name)->AddComponent<Player>();
            p->playerName = name;
            p->score = score;
            p->isPlayer = name == playerName;
            ranking->players.push_back(p);
        }
        ui = GameObject::Create("gameOverUI");
        ui->SetActive(false);
        panel = ui->AddComponent<GameOverPanel>();
        panel->scoresHolder = GameObject::Create("rows", ui->transform());
        panel->rewardLabel = GameObject::Create("reward", ui->transform())->AddComponent<Text>();
        panel->placeLabel = GameObject::Create("place", ui->transform())->AddComponent<Text>();
        panel->rewardObj = panel->rewardLabel->gameObject();
        GameObject* offerObj = GameObject::Create("doubleUp", ui->transform());
        panel->doubleUpObj = offerObj;
        panel->doubleUpText = GameObject::Create("doubleUpText", offerObj->transform())->AddComponent<Text>();
        GameObject* buttonObj = GameObject::Create("offer", offerObj->transform());
        offerButton = buttonObj->AddComponent<Button>();
        offer = buttonObj->AddComponent<RewardVideoButton>();
        offerButton->onClick.Add(Delegate<>::Bind<&RewardVideoButton::OnPressed>(offer));
        panel->rewardVideoButton = offer;
        offer->finalScore = GameObject::Create("final", offerObj->transform())->AddComponent<Text>();
        GameObject* noticeObj = GameObject::Create("notice", ui->transform());
        notice = noticeObj->AddComponent<RewardedVideoStatement>();
        notice->succesedStatement = GameObject::Create("yes", noticeObj->transform());
        notice->failedStatement = GameObject::Create("no", noticeObj->transform());
        noticeObj->SetActive(false);
        offer->statement = notice;
        panel->rewardedVideoStatement = notice;
        panel->delayedButtonRestart = MakeButton("restart", ui->transform());
        panel->delayedButtonMain = MakeButton("menu", ui->transform());
        ui->SetActive(true);
        if (auto* found = FindObjectOfType<RewardVideoButton>()) found->score = panel->reward;
    }
    bool Shown(GameOverDelayedButton* b) const {
        auto* button = b->GetComponent<Button>();
        return button->IsInteractable() && b->GetComponent<Image>()->enabled() &&
               b->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    void Reward(bool earned) { Deliver(earned ? "rewarded closed" : "closed"); }
    // The network's answers, in the order it sends them ("rewarded", "closed").
    void Deliver(const std::string& answers) {
        FakeAdSdk::FromWorker([&] {
            std::istringstream words(answers);
            for (std::string w; words >> w;) {
                if (w == "rewarded") sdk->rewardedVideoRewarded.Raise("DefaultRewardedVideo");
                if (w == "closed") sdk->rewardedVideoClosed.Raise();
            }
        });
    }

    AdvertisingSettings settings;
    CurrencyController* wallet = nullptr;
    GameObject* ui = nullptr;
    GameOverPanel* panel = nullptr;
    RewardVideoButton* offer = nullptr;
    Button* offerButton = nullptr;
    RewardedVideoStatement* notice = nullptr;
};

TEST_F(GameOverScreenTest, RowsAreOrderedByScoreWithThePlayersRowMarked) {
    Open({{"Ann", 40}, {"Rex", 120}, {"Bo", 70}, {"Cy", 70}, {"Di", 5}}, "Bo");
    std::vector<std::string> rows;
    Transform* holder = panel->scoresHolder->transform();
    ASSERT_EQ(holder->childCount(), 5);
    for (int i = 0; i < holder->childCount(); ++i) {
        const auto* label = holder->GetChild(i)->gameObject()->GetComponent<ScoreLabel>();
        rows.push_back(label->placeText->text + " " + label->scoreText->text + " " + label->playerText->text);
        const bool marked = label->back1->color == panel->scrollViewLabelColorIfPlayer &&
                            label->back2->color == panel->scrollViewLabelColorIfPlayer;
        EXPECT_EQ(marked, label->playerText->text == "Bo") << rows.back();
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1 120pts Rex", "2 70pts Bo", "3 70pts Cy", "4 40pts Ann",
                                              "5 5pts Di"}));
    EXPECT_EQ(panel->rewardLabel->text, "70");
    EXPECT_EQ(panel->doubleUpText->text, "Get x3");
    EXPECT_EQ(panel->placeLabel->text, "2nd of 5");
}

TEST_F(GameOverScreenTest, ThePlaceIsAnOrdinalOfTheFieldAndEmptyWhenThePlayerIsNotListed) {
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{{1, "1st"},
                                                                          {2, "2nd"},
                                                                          {3, "3rd"},
                                                                          {4, "4th"},
                                                                          {11, "11th"},
                                                                          {12, "12th"},
                                                                          {13, "13th"},
                                                                          {21, "21st"},
                                                                          {22, "22nd"},
                                                                          {103, "103rd"},
                                                                          {111, "111th"}})
        EXPECT_EQ(GameOverPanel::Ordinal(n), text);
    Open({{"Rex", 120}, {"Bo", 70}}, "Me");  // eaten and gone from the ranking
    EXPECT_EQ(panel->placeLabel->text, "");
}

TEST_F(GameOverScreenTest, APlayerWithoutPointsGetsNoRewardNoOfferAndTheButtonsAtOnce) {
    settings.delay_button_on_gameover = 3;
    sdk->videoAvailable = true;
    Open({{"Me", 0}, {"Rex", 50}}, "Me");
    EXPECT_FALSE(panel->rewardObj->activeSelf());
    EXPECT_FALSE(panel->doubleUpObj->activeSelf());
    EXPECT_TRUE(Shown(panel->delayedButtonRestart.get()));
    EXPECT_TRUE(Shown(panel->delayedButtonMain.get()));
}

TEST_F(GameOverScreenTest, ButtonsWaitTheDelayWhileAVideoIsReady) {
    settings.delay_button_on_gameover = 3;
    sdk->videoAvailable = true;
    Open({{"Me", 120}}, "Me");
    EXPECT_FALSE(Shown(panel->delayedButtonRestart.get()));
    EXPECT_FALSE(Shown(panel->delayedButtonMain.get()));
    StepSeconds(2.9);
    EXPECT_FALSE(Shown(panel->delayedButtonMain.get()));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(panel->delayedButtonRestart.get()));
    EXPECT_TRUE(Shown(panel->delayedButtonMain.get()));
}

TEST_F(GameOverScreenTest, AWatchedVideoCreditsTheMultiplierAndCountsTheTotalUp) {
    struct Case {
        int multiplier;
        std::string offerText, last;
        int credited;
    };
    for (const Case& c : {Case{3, "Get x3", "120 x 3 = 360", 240}, Case{1, "Get x1", "120 x 2 = 240", 120}}) {
        TearDown();
        SetUp();
        settings.game_reward_multipler = c.multiplier;
        sdk->videoAvailable = true;
        Open({{"Me", 120}}, "Me");
        EXPECT_EQ(panel->doubleUpText->text, c.offerText);
        const int before = wallet->playerPoints();
        offerButton->Click();
        EXPECT_EQ(sdk->calls.back(), "show_rewarded_video");
        Reward(true);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 400 && (shown.empty() || shown.back() != c.last); ++frame) {
            Step();
            if (shown.empty() || shown.back() != offer->finalScore->text)
                shown.push_back(offer->finalScore->text);
        }
        EXPECT_EQ(wallet->playerPoints() - before, c.credited);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.back(), c.last);
        const std::string prefix = c.last.substr(0, c.last.rfind('=') + 2);
        EXPECT_EQ(shown[shown.size() - 2].rfind(prefix, 0), 0u) << "counting up: " << shown[shown.size() - 2];
        EXPECT_NE(std::find(shown.begin(), shown.end(), prefix + "3"), shown.end());
        EXPECT_NE(std::find(shown.begin(), shown.end(), prefix + "6"), shown.end());
        EXPECT_TRUE(notice->succesedStatement->activeSelf());
        EXPECT_FALSE(offerButton->IsInteractable()) << "the offer is taken once";
        EXPECT_EQ(panel->rewardLabel->text, c.last.substr(c.last.rfind('=') + 2))
            << "the reward box agrees with the line under it";
    }
}

TEST_F(GameOverScreenTest, TheBannerShowsWhenTheScreenOpens) {
    FakeAdSdk::FromWorker([&] { sdk->bannerLoaded.Raise(); });
    Step(3);
    sdk->calls.clear();
    Open({{"Me", 120}}, "Me");
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "display_banner"), 1);
}

// Menu leaves for "main"; Restart plays the lobby and loads the same map again.
TEST_F(GameOverScreenTest, MenuAndRestartGoWhereTheySayInEitherMode) {
    static int arenaBuilds = 0;
    for (GameMode mode : {GameMode::normal, GameMode::battle}) {
        for (const bool restart : {false, true}) {
            TearDown();
            SetUp();
            GameState::setCurrentMode(mode);
            for (const char* scene : {"main", "Arena2"})
                if (!SceneManager::Has(scene))
                    SceneManager::Register(scene, -1, [scene] {
                        if (std::string(scene) == "main") return;
                        ++arenaBuilds;
                        auto* go = GameObject::Create("GameManager");
                        go->AddComponent<gameManage>();
                        go->AddComponent<battleManage>();
                    });
            SceneManager::LoadSceneImmediate("Arena2");
            Step();
            Open({{"Me", 120}}, "Me");
            int loading = 0;
            const auto counter = Delegate<>::Closure([&loading] { ++loading; });
            GameStateManager::OnLevelLoading.Add(counter);
            const int builds = arenaBuilds;
            if (restart)
                panel->OnRestartButton();
            else
                panel->OnMenuButton();
            StepSeconds(3);
            GameStateManager::OnLevelLoading.Remove(counter);
            const std::string where = std::string(ToString(mode)) + (restart ? " restart" : " menu");
            EXPECT_EQ(SceneManager::GetActiveScene().name, restart ? "Arena2" : "main") << where;
            EXPECT_EQ(arenaBuilds - builds, restart ? 1 : 0) << where;
            EXPECT_EQ(loading, restart ? 1 : 0) << where;
        }
    }
    GameState::setCurrentMode(GameMode::normal);
}

TEST_F(GameOverScreenTest, NoVideoShowsTheFailureNotice) {
    Open({{"Me", 120}}, "Me");
    EXPECT_TRUE(Shown(panel->delayedButtonRestart.get())) << "nothing on offer: nothing held back";
    offerButton->Click();
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_TRUE(notice->failedStatement->activeSelf());
    EXPECT_FALSE(notice->succesedStatement->activeSelf());
    EXPECT_TRUE(sdk->calls.empty() || sdk->calls.back() != "show_rewarded_video");
}

TEST_F(GameOverScreenTest, AVideoClosedEarlyPaysNothingAndIsNotPaidByTheNextOne) {
    sdk->videoAvailable = true;
    Open({{"Me", 120}}, "Me");
    const int before = wallet->playerPoints();
    offerButton->Click();
    Reward(false);
    Step(10);
    EXPECT_EQ(wallet->playerPoints(), before);
    Halvorn::Ads::Advertising::AddVideoRewardCallback(
        Halvorn::Ads::Advertising::StatusCallback::Closure([](bool) {}));
    Halvorn::Ads::Advertising::ShowRewardedVideo();  // somebody else's video
    Reward(true);
    Step(10);
    EXPECT_EQ(wallet->playerPoints(), before);
    EXPECT_TRUE(offerButton->IsInteractable());
}

TEST_F(GameOverScreenTest, TheRewardIsCreditedOnceWhicheverOrderTheNetworkAnswersIn) {
    for (const std::string answers : {"rewarded closed", "closed rewarded", "rewarded closed rewarded"}) {
        TearDown();
        SetUp();
        sdk->videoAvailable = true;
        Open({{"Me", 120}}, "Me");
        const int before = wallet->playerPoints();
        offerButton->Click();
        Deliver(answers);
        Step(400);
        EXPECT_EQ(wallet->playerPoints() - before, 240) << answers;
        EXPECT_EQ(offer->finalScore->text, "120 x 3 = 360") << answers;
        EXPECT_FALSE(offerButton->IsInteractable()) << answers;
    }
}

TEST_F(GameOverScreenTest, TheDailyOfferUsesTheDailyMultiplier) {
    settings.daily_reward_multipler = 2;
    sdk->videoAvailable = true;
    Open({{"Me", 120}}, "Me");
    offer->whichScore = "daily";
    offer->score = 100;  // a quest's reward, as the claim window hands it over
    const int before = wallet->playerPoints();
    offerButton->Click();
    Reward(true);
    Step(200);
    EXPECT_EQ(wallet->playerPoints() - before, 100);
    EXPECT_EQ(offer->finalScore->text, "100 x 2 = 200");
}

// The achievements know a match scene by the controller it holds, of either
// mode, switched off or not, whatever the scene is called.
TEST_F(GameOverPanelTest, OpeningStopsTheMatchsAchievementChecks) {
    if (!SceneManager::Has("Arena"))
        SceneManager::Register("Arena", -1, [] {
            auto* go = GameObject::Create("GameManager");
            go->AddComponent<gameManage>();
            go->AddComponent<battleManage>();
        });
    auto* checks = GameObject::Create("Achievements")->AddComponent<GamePlayAchievementsController>();
    Step();
    SceneManager::LoadScene("Arena");
    Step();
    ASSERT_TRUE(checks->killChecksRunning());
    GameObject* ui = GameObject::Create("gameOverUI");
    ui->SetActive(false);
    ui->AddComponent<GameOverPanel>();
    ui->SetActive(true);
    EXPECT_FALSE(checks->killChecksRunning());
}
