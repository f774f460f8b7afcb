#include "progression/menu/DisplayControlsDialog.h"

#include <algorithm>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/window/DisplaySettings.h"
#include "progression/menu/CanvasGroupFade.h"

using namespace platform;

namespace {
void SetCaption(const Ref<Text>& label, std::string caption) {
    if (Text* t = label.get(); t && t->text != caption) t->text = std::move(caption);
}

const char* OnOff(bool on) { return on ? "On" : "Off"; }
}  // namespace

void DisplayControlsDialog::Awake() { CanvasGroupFade::Hide(panelCG.get()); }

void DisplayControlsDialog::Show() {
    Refresh();
    StartRoutine(CanvasGroupFade::CrossFade(settingsCG, panelCG));
}

void DisplayControlsDialog::Hide() {
    KeyBindings::CancelCapture();
    StartRoutine(CanvasGroupFade::CrossFade(panelCG, settingsCG));
}

void DisplayControlsDialog::ToggleFullscreen() {
    DisplaySettings::SetFullscreen(!DisplaySettings::Current().fullscreen);
    Refresh();
}

void DisplayControlsDialog::ToggleVsync() {
    DisplaySettings::SetVsync(!DisplaySettings::Current().vsync);
    Refresh();
}

void DisplayControlsDialog::NextWindowSize() {
    const auto& sizes = DisplaySettings::kWindowSizes;
    const DisplaySettings& d = DisplaySettings::Current();
    const auto at = std::find_if(sizes.begin(), sizes.end(),
                                 [&](const auto& s) { return s.width == d.width && s.height == d.height; });
    // A size from the command line is not in the list: the first choice follows it.
    const auto next = at == sizes.end() || at + 1 == sizes.end() ? sizes.begin() : at + 1;
    DisplaySettings::SetWindowSize(next->width, next->height);
    Refresh();
}

void DisplayControlsDialog::NextTextSize() {
    const auto& sizes = DisplaySettings::kTextPercents;
    const auto at = std::find(sizes.begin(), sizes.end(), DisplaySettings::Current().textPercent);
    const auto next = at == sizes.end() || at + 1 == sizes.end() ? sizes.begin() : at + 1;
    DisplaySettings::SetTextPercent(*next);
    Refresh();
}

void DisplayControlsDialog::ResetKeys() {
    KeyBindings::CancelCapture();
    KeyBindings::ResetToDefaults();
    Refresh();
}

void DisplayControlsDialog::Update() {
    // Only while a slot waits: the captions change when its key arrives.
    if (waiting_ || KeyBindings::capturing()) Refresh();
    waiting_ = KeyBindings::capturing();
}

void DisplayControlsDialog::Refresh() {
    const DisplaySettings& d = DisplaySettings::Current();
    SetCaption(fullscreenLabel, std::string("Fullscreen: ") + OnOff(d.fullscreen));
    SetCaption(vsyncLabel, std::string("Vsync: ") + OnOff(d.vsync));
    SetCaption(windowSizeLabel, "Window: " + DisplaySettings::SizeText(d.width, d.height));
    SetCaption(textSizeLabel, "Text size: " + std::to_string(d.textPercent) + "%");
    for (int a = 0; a < KeyBindings::kActions; ++a)
        for (int s = 0; s < KeyBindings::kSlots; ++s) {
            const auto action = static_cast<KeyBindings::Action>(a);
            const bool waits = KeyBindings::capturingSlot(action, s);
            SetCaption(keyLabels[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)],
                       waits ? "Press a key" : KeyBindings::Name(KeyBindings::Get(action, s)));
        }
}
