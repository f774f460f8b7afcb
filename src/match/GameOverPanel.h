// The game-over screen, opened by the match controller when a match ends:
// counts the match in the statistics, shows the banner, lists every character
// by score with the player's row marked, shows the reward and the rewarded
// video offer to multiply it, holds the way out back while a video is on offer
// (when the settings say so), and titles the result.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {
class Text;
}  // namespace platform

class Player;
class GameOverDelayedButton;
class RewardedVideoStatement;
class RewardVideoButton;

class GameOverPanel : public platform::Component {
public:
    static constexpr const char* kDefaultRowTemplate = "GameOverScoreRow";

    platform::Ref<platform::GameObject> scoresHolder;
    std::string rowTemplate = kDefaultRowTemplate;  // a spawn template whose root has a ScoreLabel
    float rowSpacing = 36;                          // canvas units between rows that have a layout
    platform::Ref<RewardedVideoStatement> rewardedVideoStatement;
    bool isBattleMode = false;
    platform::Ref<platform::Text> titleLabel;
    platform::Ref<platform::Text>
        placeLabel;  // under the title: "2nd of 6" (empty when the ranking lost the player)
    platform::Ref<platform::Text> rewardLabel;
    platform::Ref<platform::GameObject> rewardObj;
    platform::Ref<platform::GameObject> doubleUpObj;
    platform::Ref<platform::Text> doubleUpText;
    platform::Ref<RewardVideoButton> rewardVideoButton;  // the offer: what it paid shows in the reward too
    std::vector<platform::Ref<Player>> players;
    platform::Color scrollViewLabelColorIfPlayer{0.95f, 0.65f, 0.15f, 1};
    platform::Color textColorCompleted{0.3f, 0.85f, 0.35f, 1};
    platform::Color textColorDefeated{0.9f, 0.3f, 0.3f, 1};
    platform::Ref<GameOverDelayedButton> delayedButtonRestart;
    platform::Ref<GameOverDelayedButton> delayedButtonMain;

    int reward = 0;  // the player's score, taken when the screen opens
    int place = 0;   // the player's place in the list (1 = first); 0 when not listed

    // 1st, 2nd, 3rd, 4th, ... 11th, 12th, 13th, 21st, ...
    static std::string Ordinal(int n);

    // Bound to the screen's buttons: leave for the menu, or play again, through
    // the controller running this match.
    void OnMenuButton();
    void OnRestartButton();

    // The screen on an active object, as FindObjectOfType would find it, without
    // walking every object of the scene: the autopilot asks every frame.
    static GameOverPanel* Showing();

    GameOverPanel() { live_.push_back(this); }
    ~GameOverPanel() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool FillRows();  // true when the ranking lists the player

    int shownReward_ = -1;  // what rewardLabel shows

    static inline std::vector<GameOverPanel*> live_;  // every panel that exists, shown or not
};
