// The claim window: says which quest was completed, credits its reward at
// once, and offers to multiply it with a rewarded video.
//
// The video offer is the game-over screen's reward-video button: pressed with
// the kind "daily", it credits (daily_reward_multipler - 1) x reward more.
// The window hands that button the reward as its base score through
// setRewardVideoScore, which the match code points at the button's `score`.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class DailyQuestsMultiplyWindow : public platform::Component {
public:
    platform::Ref<platform::Text> questLabel;   // "You completed quest: <text>!"
    platform::Ref<platform::Text> rewardLabel;  // the reward in plain decimal
    platform::Ref<platform::Button> rewardVideoButton;
    int questIndex = -1;  // the slot being claimed

    static inline platform::Delegate<platform::GameObject*, int> setRewardVideoScore;

    // Opens the window for a slot and credits that quest's reward.
    void Show(int slot);
    void CloseMultiplyWindow();
};
