// The Display & Controls panel, opened from the settings panel: fullscreen,
// vsync, window size and text size, and the steering keys with a slot each
// for the letters and the arrows. A key's button waits for the next key
// pressed (Escape leaves it as it was). Every choice is stored at once and
// reaches the window on its next frame.
#pragma once
#include <array>

#include "platform/engine/Component.h"
#include "platform/input/KeyBindings.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

class DisplayControlsDialog : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> settingsCG;  // the settings panel it opens from
    platform::Ref<platform::CanvasGroup> panelCG;
    platform::Ref<platform::Text> fullscreenLabel, vsyncLabel, windowSizeLabel, textSizeLabel;
    // Per action (KeyBindings::Action order), per slot.
    std::array<std::array<platform::Ref<platform::Text>, platform::KeyBindings::kSlots>,
               platform::KeyBindings::kActions>
        keyLabels;

    void Show();
    void Hide();
    void ToggleFullscreen();
    void ToggleVsync();
    void NextWindowSize();
    void NextTextSize();
    void ResetKeys();
    template <int Action, int Slot>
    void Rebind() {
        platform::KeyBindings::BeginCapture(static_cast<platform::KeyBindings::Action>(Action), Slot);
        Refresh();
    }
    // The captions as the settings stand.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;  // a key may arrive for a waiting slot

private:
    bool waiting_ = false;
};
