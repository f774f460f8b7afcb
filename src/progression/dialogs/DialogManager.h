// Shows and closes the game's dialogs by type. The dialogs are the scene's
// Dialog components, laid out inactive and found while inactive; the manager
// keeps the stack of those it showed. One manager per scene; Instance() is
// the latest enabled.
//
//   DialogManager::Instance()->Show<DailyQuestsDialog>();   replaces the current one
//   DialogManager::Instance()->Close<DailyQuestsDialog>();
#pragma once
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "progression/dialogs/Dialog.h"
#include "progression/dialogs/DialogShowMode.h"

class DialogManager : public platform::Component {
public:
    static DialogManager* Instance() { return instance_.get(); }

    // For the ad placement and analytics: a dialog came on screen or went.
    static inline platform::CallbackList<Dialog*> onDialogShown;
    static inline platform::CallbackList<Dialog*> onDialogClosed;

    template <typename T>
    T* Show(DialogShowMode mode = DialogShowMode::ReplaceCurrent) {
        T* dialog = platform::FindObjectOfType<T>(true);
        if (dialog) ShowDialog(dialog, mode);
        return dialog;
    }
    template <typename T>
    bool Close() {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (dynamic_cast<T*>(it->get())) return CloseDialog(it->get());
        return false;
    }

    void ShowDialog(Dialog* dialog, DialogShowMode mode);
    bool CloseDialog(Dialog* dialog);
    // The dialog on top, or null.
    Dialog* Current();
    // The back key: closes the top dialog when that dialog allows it.
    bool HandleEscape();
    // Whether ads may show now: no dialog is up, or the top one allows them.
    bool AdsAllowed();

protected:
    void OnEnable() override { instance_ = this; }
    // After every Update: whatever else reads Esc this frame still sees the
    // dialog that it closes.
    void LateUpdate() override;

private:
    void Prune();  // forgets dialogs that were destroyed
    std::vector<platform::Ref<Dialog>> stack_;
    static inline platform::Ref<DialogManager> instance_;
};
