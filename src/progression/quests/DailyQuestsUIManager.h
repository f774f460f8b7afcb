// The menu's daily-quests button: its counter shows how many of today's
// quests are still to be finished, counted once when the menu comes up.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class DailyQuestsUIManager : public platform::Component {
public:
    platform::Ref<platform::Text> questsAvailable;

    // Opens the quests dialog in place of whatever dialog is up.
    void Show();

protected:
    void Awake() override;
};
