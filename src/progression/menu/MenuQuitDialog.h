// The menu's quit dialog: Esc (the phone's back key) opens it, as the quit
// panel does in a match, and closes it again; from it the player leaves the
// game or stays. Esc belongs to what is in front first: while a dialog of the
// dialog manager is up, a panel covers the menu or the main panel is fading,
// Esc is theirs.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

class MenuQuitDialog : public platform::Component {
public:
    platform::Ref<platform::GameObject> quitPanel;
    platform::Ref<platform::CanvasGroup> mainCG;  // Esc opens the dialog only while this takes input
    std::vector<platform::Ref<platform::GameObject>>
        covers;  // panels over the menu (the extra-minute offer, the lobby)

    void Show();
    void Hide();
    void QuitGame();  // the dialog's leave button

protected:
    void Update() override;

private:
    bool MenuInFront() const;
};
