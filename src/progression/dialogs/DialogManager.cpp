#include "progression/dialogs/DialogManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

using namespace platform;

void DialogManager::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::Escape)) HandleEscape();
}

void DialogManager::Prune() {
    std::erase_if(stack_, [](const Ref<Dialog>& d) { return !d; });
}

void DialogManager::ShowDialog(Dialog* dialog, DialogShowMode mode) {
    Prune();
    std::erase_if(stack_, [&](const Ref<Dialog>& d) { return d.get() == dialog; });
    if (mode == DialogShowMode::ReplaceCurrent && !stack_.empty()) {
        Dialog* top = stack_.back().get();
        stack_.pop_back();
        top->gameObject()->SetActive(false);
        onDialogClosed.Raise(top);
    } else if (!stack_.empty()) {
        stack_.back()->gameObject()->SetActive(false);  // under the new one, back when it closes
    }
    stack_.push_back(dialog);
    dialog->gameObject()->SetActive(true);
    onDialogShown.Raise(dialog);
}

bool DialogManager::CloseDialog(Dialog* dialog) {
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [&](const Ref<Dialog>& d) { return d.get() == dialog; });
    if (it == stack_.end()) return false;
    const bool wasTop = std::next(it) == stack_.end();
    stack_.erase(it);
    dialog->gameObject()->SetActive(false);
    onDialogClosed.Raise(dialog);
    Prune();
    if (wasTop && !stack_.empty()) stack_.back()->gameObject()->SetActive(true);
    return true;
}

Dialog* DialogManager::Current() {
    Prune();
    return stack_.empty() ? nullptr : stack_.back().get();
}

bool DialogManager::HandleEscape() {
    Dialog* top = Current();
    return top && top->closeWithEscape && CloseDialog(top);
}

bool DialogManager::AdsAllowed() {
    Dialog* top = Current();
    return !top || top->allowAds;
}
