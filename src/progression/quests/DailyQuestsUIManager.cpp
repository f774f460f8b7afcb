#include "progression/quests/DailyQuestsUIManager.h"

#include <string>

#include "progression/dialogs/DialogManager.h"
#include "progression/quests/DailyQuestsDialog.h"
#include "progression/quests/DailyQuestsManager.h"

using namespace platform;

void DailyQuestsUIManager::Awake() {
    DailyQuestsManager* manager = DailyQuestsManager::instance();
    Text* label = questsAvailable.get();
    if (!manager || !label) return;
    // The menu may come up in the same frame as the manager: have today's
    // quests in place before counting them.
    manager->SetUpDay();
    int open = 0;
    for (const auto& q : manager->todayQuests)
        if (!q->CanClaim()) ++open;
    label->text = std::to_string(open);
}

void DailyQuestsUIManager::Show() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show<DailyQuestsDialog>(DialogShowMode::ReplaceCurrent);
}
