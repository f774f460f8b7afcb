#include "match/GameOverPanel.h"

#include "match/GameState.h"
#include "match/playerControl.h"
#include "platform/ui/Text.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/GamePlayDataCollector.h"

void GameOverPanel::OnEnable() {
    GamePlayDataCollector::AddPlayedGameCounter(CharacterSelector::CurrentHero(), GameState::currentMap(),
                                                GameState::currentMode());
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
