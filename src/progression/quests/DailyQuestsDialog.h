// The quests dialog: one row per slot with the quest's text, its reward and
// a claim button that shows only while the quest is finished and unclaimed,
// and a "done" mark in its place once it is claimed.
#pragma once
#include <array>

#include "platform/engine/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/dialogs/Dialog.h"
#include "progression/quests/DailyQuestsManager.h"

class DailyQuestsMultiplyWindow;

class DailyQuestsDialog : public Dialog {
public:
    std::array<platform::Ref<platform::Button>, DailyQuestsManager::kSlots> claimButtons;
    std::array<platform::Ref<platform::Text>, DailyQuestsManager::kSlots> questTexts;
    std::array<platform::Ref<platform::Text>, DailyQuestsManager::kSlots> rewardLabels;
    std::array<platform::Ref<platform::GameObject>, DailyQuestsManager::kSlots> doneMarks;  // optional
    platform::Ref<DailyQuestsMultiplyWindow> multiplyWindow;

    DailyQuestsDialog();

    void UpdateQuestUI();
    // Claim button questIndex: marks the quest claimed and opens the claim
    // window, which credits the reward.
    void OpenMultiplyWindow(int questIndex);
    void Close();

protected:
    void Awake() override;
    void Start() override { UpdateQuestUI(); }
    void OnDestroy() override;

private:
    std::array<platform::Delegate<>, DailyQuestsManager::kSlots> claimHandlers_;
};
