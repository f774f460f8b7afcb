#include "progression/menu/MenuQuitDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/dialogs/DialogManager.h"

using namespace platform;

void MenuQuitDialog::Show() {
    if (quitPanel) quitPanel->SetActive(true);
}

void MenuQuitDialog::Hide() {
    if (quitPanel) quitPanel->SetActive(false);
}

void MenuQuitDialog::QuitGame() { Application::Quit(0); }

bool MenuQuitDialog::MenuInFront() const {
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->Current()) return false;
    if (mainCG && !mainCG->interactable) return false;
    for (const Ref<GameObject>& cover : covers)
        if (cover && cover->activeInHierarchy()) return false;
    return true;
}

void MenuQuitDialog::Update() {
    if (!quitPanel || !Input::GetKeyDown(KeyCode::Escape)) return;
    if (quitPanel->activeSelf())
        Hide();
    else if (MenuInFront())
        Show();
}
