#include "match/GameOverPanel.h"

#include "game/GameState.h"
#include "match/playerControl.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "support/EngineFixture.h"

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
        const int before = GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero();
        ui->SetActive(true);
        EXPECT_EQ(GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero(), before + 1);
        EXPECT_NE(PlayerPrefs::GetString(GamePlayDataCollector::kPrefsKey), "");
        EXPECT_EQ(panel->titleLabel->text, end == GameEndType::Completed ? "Completed!" : "Defeated...");
        EXPECT_EQ(panel->rewardLabel->text, "120");
    }
}
