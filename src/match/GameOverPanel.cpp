#include "match/GameOverPanel.h"

#include "game/GameState.h"
#include "match/battleManage.h"
#include "match/gameManage.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/GamePlayDataCollector.h"

void GameOverPanel::OnEnable() {
    GamePlayDataCollector::AddPlayedGameCounter(CharacterSelector::CurrentHero(), GameState::currentMap(),
                                                static_cast<int>(GameState::currentMode()));
    GamePlayDataCollector::Save();

    const auto* player = FindObjectOfType<playerControl>(true);
    reward = player ? player->score : 0;
    if (rewardLabel) rewardLabel->text = std::to_string(reward);
    if (rewardObj) rewardObj->SetActive(reward > 0);
    if (titleLabel) {
        const bool completed = GameState::gameEndType == GameEndType::Completed;
        titleLabel->text = completed ? "Completed!" : "Defeated...";
        titleLabel->color = completed ? textColorCompleted : textColorDefeated;
    }
}

// The scene carries both controllers and switches off the one of the other
// mode. Only the running one is asked: a switched-off controller cannot run
// the lobby sequence, and asking both would announce the next match twice.
void GameOverPanel::OnMenuButton() {
    if (auto* b = FindObjectOfType<battleManage>(); b && b->enabled()) b->btnMain();
    if (auto* g = FindObjectOfType<gameManage>(); g && g->enabled()) g->btnMain();
}

void GameOverPanel::OnRestartButton() {
    if (auto* b = FindObjectOfType<battleManage>(); b && b->enabled()) b->btnRestart();
    if (auto* g = FindObjectOfType<gameManage>(); g && g->enabled()) g->btnRestart();
}
