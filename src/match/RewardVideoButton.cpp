#include "match/RewardVideoButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/ads/Advertising.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "match/RewardedVideoStatement.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/quests/DailyQuestsMultiplyWindow.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

using Halvorn::Ads::Advertising;
using Halvorn::Fire::Settings::AdvertisingSettings;

namespace {
// The daily-quest window sits below the match code and cannot name this
// button; it hands the quest's reward over through this hook.
void SetDailyScore(GameObject* button, int reward) {
    if (auto* offer = button ? button->GetComponent<RewardVideoButton>() : nullptr) offer->score = reward;
}

}  // namespace

void RewardVideoButton::InstallDailyRewardHandOver() {
    DailyQuestsMultiplyWindow::setRewardVideoScore = Delegate<GameObject*, int>::Bind<&SetDailyScore>();
}

void RewardVideoButton::ShowRewardedVideo(const std::string& which) {
    const AdvertisingSettings defaults;
    const AdvertisingSettings& s = AdvertisingSettings::instance ? *AdvertisingSettings::instance : defaults;
    if (which == "game") scoreMultiplier = s.game_reward_multipler;
    if (which == "daily") scoreMultiplier = s.daily_reward_multipler;
    if (!Advertising::IsRewardedVideoReady(false)) {
        if (RewardedVideoStatement* n = Notice()) n->EnableRewardedStatement(RewardStatement::Failed);
        return;
    }
    if (awaitingReward_) return;  // the video asked for is still on its way
    if (!closedUnpaid_) {
        Advertising::AddVideoRewardCallback(
            Advertising::StatusCallback::Bind<&RewardVideoButton::OnVideoReward>(this));
        Advertising::AddVideoClosedCallback(
            Advertising::Callback::Bind<&RewardVideoButton::OnVideoClosed>(this));
        Advertising::AddVideoShowCallback(Advertising::Callback::Bind<&RewardVideoButton::OnVideoShow>(this));
    }
    awaitingReward_ = true;
    closedUnpaid_ = false;
    Advertising::ShowRewardedVideo();
}

void RewardVideoButton::StopListening() {
    Advertising::RemoveVideoRewardCallback(
        Advertising::StatusCallback::Bind<&RewardVideoButton::OnVideoReward>(this));
    Advertising::RemoveVideoClosedCallback(
        Advertising::Callback::Bind<&RewardVideoButton::OnVideoClosed>(this));
    Advertising::RemoveVideoShowCallback(Advertising::Callback::Bind<&RewardVideoButton::OnVideoShow>(this));
    awaitingReward_ = false;
    closedUnpaid_ = false;
}

// Networks report "closed" and "rewarded" in either order, so a close does
// not end the wait: the reward of this video may still follow.
void RewardVideoButton::OnVideoClosed() {
    if (!awaitingReward_) return;
    awaitingReward_ = false;
    closedUnpaid_ = true;
}

// A video closed without its reward sends no reward answer at all; once the
// next video starts, whatever reward comes is that one's, not ours.
void RewardVideoButton::OnVideoShow() {
    if (closedUnpaid_) StopListening();
}

void RewardVideoButton::OnVideoReward(bool rewarded) {
    if (!awaitingReward_ && !closedUnpaid_) return;
    StopListening();
    if (!rewarded) return;
    const int m = std::max(scoreMultiplier - 1, 1);
    scoreMultiplier = m;
    credited += m * score;
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->EarnPoints(m * score);
    if (RewardedVideoStatement* n = Notice()) n->EnableRewardedStatement(RewardStatement::Successed);
    if (Text* t = finalScore.get()) t->text = fmt::format("{} x {} = {}", score, m, m * score);
    StartRoutine(CountUp(score * (m + 1), m + 1));
    if (auto* button = GetComponent<Button>()) button->interactable = false;
}

Routine RewardVideoButton::CountUp(int target, int shownMultiplier) {
    countingUp_ = true;
    int value = 0;
    while (value < target) {
        value = std::min(value + kCountStep, target);
        if (Text* t = finalScore.get()) t->text = fmt::format("{} x {} = {}", score, shownMultiplier, value);
        co_await WaitRealtime{kCountStepSeconds};
    }
    countingUp_ = false;
}

// A screen left while its video plays must not be called back into.
void RewardVideoButton::OnDestroy() { StopListening(); }

RewardedVideoStatement* RewardVideoButton::Notice() const {
    if (RewardedVideoStatement* s = statement.get()) return s;
    return RewardedVideoStatement::instance.get();
}
