// The game-over screen, opened by the match controller when a match ends:
// counts the match in the statistics, titles the result and shows the reward.
// (The ranked list of characters and the rewarded-video offer come with the
// rest of the screen.)
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

class Text;

class GameOverPanel : public Component {
public:
    Ref<Text> titleLabel;
    Ref<Text> rewardLabel;
    Ref<GameObject> rewardObj;
    Color textColorCompleted{0.3f, 0.85f, 0.35f, 1};
    Color textColorDefeated{0.9f, 0.3f, 0.3f, 1};
    bool isBattleMode = false;

    int reward = 0;  // the player's score, taken when the screen opens

    // Bound to the screen's buttons: leave for the menu, or play again, through
    // the controller running this match.
    void OnMenuButton();
    void OnRestartButton();

protected:
    void OnEnable() override;
};
