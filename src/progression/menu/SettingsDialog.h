// The settings panel (the sound switch and its sliders), faded in over the
// main panel.
#pragma once
#include "platform/engine/Component.h"

class CanvasGroup;

class SettingsDialog : public Component {
public:
    Ref<CanvasGroup> mainCG;
    Ref<CanvasGroup> gameModeCG;  // the settings panel's group

    void Show();
    void Hide();

protected:
    void Awake() override;
};
