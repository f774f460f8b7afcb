#include "progression/quests/DailyQuestsMultiplyWindow.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "progression/quests/DailyQuestsManager.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

void DailyQuestsMultiplyWindow::Show(int slot) {
    DailyQuestsManager* manager = DailyQuestsManager::instance();
    if (!manager || slot < 0 || slot >= DailyQuestsManager::kSlots) return;
    questIndex = slot;
    gameObject()->SetActive(true);
    DailyQuest& quest = *manager->todayQuests[static_cast<std::size_t>(slot)];

    if (Button* b = rewardVideoButton.get()) {
        if (setRewardVideoScore) setRewardVideoScore(b->gameObject(), quest.reward);
        b->interactable = true;
    }
    if (Text* t = questLabel.get()) t->text = "You completed quest: " + quest.GetQuestText() + "!";
    if (Text* t = rewardLabel.get()) t->text = std::to_string(quest.reward);

    if (CurrencyController* wallet = CurrencyController::Instance()) {
        wallet->EarnPoints(quest.reward);
    } else {
        Log::Error("DailyQuestsMultiplyWindow: no wallet to credit the {} points of quest {}", quest.reward,
                   slot);
    }
}

void DailyQuestsMultiplyWindow::CloseMultiplyWindow() { gameObject()->SetActive(false); }
