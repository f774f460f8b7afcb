// The reward offer: plays a rewarded video and, when it pays, credits the
// reward again (multiplier - 1) times, then counts the new total up on screen.
// The game-over screen uses it with "game"; the daily-quest window with "daily".
#pragma once
#include <string>

#include "platform/engine/Component.h"

class RewardedVideoStatement;
namespace platform {
class Text;
}  // namespace platform

class RewardVideoButton : public platform::Component {
public:
    static constexpr float kCountStepSeconds = 0.02f;  // real time
    static constexpr int kCountStep = 3;

    int score = 0;            // the reward being multiplied (set by whoever opens the offer)
    int scoreMultiplier = 1;  // after a reward: how many times more the score was credited
    platform::Ref<RewardedVideoStatement> statement;
    platform::Ref<platform::Text> finalScore;
    std::string whichScore = "game";  // what the button's press passes on

    int credited = 0;  // points this offer credited

    // Lets the daily-quest window, which sits below match code, hand its
    // reward to the button (a start-up step).
    static void InstallDailyRewardHandOver();

    void ShowRewardedVideo(const std::string& which);
    void OnPressed() { ShowRewardedVideo(whichScore); }
    // A video is on screen or the total is still counting up.
    bool busy() const { return awaitingReward_ || countingUp_; }

protected:
    void OnDestroy() override;

private:
    void OnVideoReward(bool rewarded);
    void OnVideoClosed();
    void OnVideoShow();
    void StopListening();
    platform::Routine CountUp(int target, int shownMultiplier);
    RewardedVideoStatement* Notice() const;

    bool awaitingReward_ = false;  // our video is on screen
    bool closedUnpaid_ = false;    // our video closed; its reward may still arrive
    bool countingUp_ = false;
};
