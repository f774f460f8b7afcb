#include "progression/quests/DailyQuestsDialog.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "progression/dialogs/DialogManager.h"
#include "progression/quests/DailyQuestsMultiplyWindow.h"

using namespace platform;

DailyQuestsDialog::DailyQuestsDialog() {
    closeWithEscape = true;
    allowAds = true;
}

void DailyQuestsDialog::Awake() {
    for (int i = 0; i < DailyQuestsManager::kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        claimHandlers_[slot] = Delegate<>::Closure([this, i] { OpenMultiplyWindow(i); });
        if (Button* b = claimButtons[slot].get()) b->onClick.Add(claimHandlers_[slot]);
    }
}

void DailyQuestsDialog::OnDestroy() {
    for (std::size_t i = 0; i < claimButtons.size(); ++i)
        if (Button* b = claimButtons[i].get()) b->onClick.Remove(claimHandlers_[i]);
}

void DailyQuestsDialog::UpdateQuestUI() {
    DailyQuestsManager* manager = DailyQuestsManager::instance();
    if (!manager) return;
    for (std::size_t i = 0; i < manager->todayQuests.size(); ++i) {
        DailyQuest& q = *manager->todayQuests[i];
        if (Button* b = claimButtons[i].get()) b->gameObject()->SetActive(q.CanClaim() && !q.Claimed());
        if (GameObject* done = doneMarks[i].get()) done->SetActive(q.Claimed());
        if (Text* t = questTexts[i].get()) t->text = q.GetQuestText();
        if (Text* t = rewardLabels[i].get()) t->text = std::to_string(q.reward);
    }
}

void DailyQuestsDialog::OpenMultiplyWindow(int questIndex) {
    DailyQuestsManager* manager = DailyQuestsManager::instance();
    if (!manager || questIndex < 0 || questIndex >= DailyQuestsManager::kSlots) return;
    manager->todayQuests[static_cast<std::size_t>(questIndex)]->setClaimed(true);
    if (DailyQuestsMultiplyWindow* window = multiplyWindow.get()) window->Show(questIndex);
    UpdateQuestUI();
}

void DailyQuestsDialog::Close() {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->Close<DailyQuestsDialog>();
}
