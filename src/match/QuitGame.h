// The quit panel of a match: show, hide, or leave for the menu.
#pragma once
#include "platform/engine/Component.h"

class QuitGame : public platform::Component {
public:
    static inline platform::Ref<QuitGame> Instance;
    platform::Ref<platform::GameObject> quitPanel;

    void ShowQuitPanel();
    void HideQuitPanel();
    void QuiToMenu();

protected:
    void Awake() override { Instance = this; }
    // Esc (and the phone's back key) opens the panel, or closes it again.
    void Update() override;
};
