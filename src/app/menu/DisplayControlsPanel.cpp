/*
 * Builds the dialog for display options and steering keys: a dimmed layer, a window on it, and two
 * columns of buttons. The DisplayControlsDialog component on the panel does the work; Build hands
 * it the text labels and binds the buttons to its methods. The dialog therefore has to exist
 * before the first button, and its Refresh runs last, once the labels are in place.
 */
#include "app/menu/DisplayControlsPanel.h"

#include <string>

#include "app/menu/MenuWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/menu/DisplayControlsDialog.h"

using namespace platform;

namespace {
using W = MenuWidgets;
using namespace MenuLook;

// The title and the Back button are placed from this height, but the columns use fixed offsets.
// The right key column ends at 380 + 70 = 450, just inside the half width of 470, so a narrower
// window needs new offsets.
constexpr Vec2 kSize{940, 600};

template <auto Handler>
Delegate<> On(DisplayControlsDialog* dialog) {
    // The delegate is bound to this very dialog, so the dialog must live as long as the button;
    // both belong to the same panel.
    return Delegate<>::Bind<Handler>(dialog);
}

// A button whose caption the dialog rewrites.
Ref<Text> Switch(const std::string& name, Transform* parent, Vec2 offset, Vec2 size, Color color,
                 Delegate<> onClick, int fontSize) {
    // A caption to begin with, so the button makes its label; Refresh writes the real one.
    Button* b = W::MakeButton(name, parent, "-", {0.5f, 0.5f}, offset, size, color, onClick, fontSize);
    return b->GetComponentInChildren<Text>();
}
}  // namespace

DisplayControlsDialog* DisplayControlsPanel::Build(Transform* canvas, CanvasGroup* settings) {
    GameObject* panel = W::Fill("DisplayControlsPanel", canvas);
    panel->AddComponent<Image>()->color = {0.02f, 0.03f, 0.08f, 0.55f};  // catches presses meant for below
    W::Panel("Window", panel->transform(), {0.5f, 0.5f}, {0, 0}, kSize, kWindow);
    W::Title("Title", panel->transform(), "Display & Controls", 44, {0.5f, 0.5f}, {0, kSize.y / 2 - 46},
             {kSize.x, 60});
    auto* dialog = panel->AddComponent<DisplayControlsDialog>();
    dialog->settingsCG = settings;
    dialog->panelCG = W::FadingGroup(panel);
    Transform* p = panel->transform();

    // Left: the display, one switch a line.
    const float left = -230, top = 150, line = 72;
    dialog->fullscreenLabel = Switch("Fullscreen", p, {left, top}, {380, 60}, kBlue,
                                     On<&DisplayControlsDialog::ToggleFullscreen>(dialog), 26);
    dialog->vsyncLabel = Switch("Vsync", p, {left, top - line}, {380, 60}, kBlue,
                                On<&DisplayControlsDialog::ToggleVsync>(dialog), 26);
    dialog->windowSizeLabel = Switch("WindowSize", p, {left, top - 2 * line}, {380, 60}, kBlue,
                                     On<&DisplayControlsDialog::NextWindowSize>(dialog), 26);
    dialog->textSizeLabel = Switch("TextSize", p, {left, top - 3 * line}, {380, 60}, kBlue,
                                   On<&DisplayControlsDialog::NextTextSize>(dialog), 26);

    // Right: the steering keys, the letter slot and the arrow slot.
    const char* names[] = {"Up", "Down", "Left", "Right"};
    // Rebind takes its action and slot as template arguments, which loop variables cannot supply,
    // so the pairs are written out. The rows must stay in the order of names, and names needs an
    // entry for each of kActions, because the loop below indexes both with the same number.
    const Delegate<> rebind[KeyBindings::kActions][KeyBindings::kSlots] = {
        {On<&DisplayControlsDialog::Rebind<0, 0>>(dialog), On<&DisplayControlsDialog::Rebind<0, 1>>(dialog)},
        {On<&DisplayControlsDialog::Rebind<1, 0>>(dialog), On<&DisplayControlsDialog::Rebind<1, 1>>(dialog)},
        {On<&DisplayControlsDialog::Rebind<2, 0>>(dialog), On<&DisplayControlsDialog::Rebind<2, 1>>(dialog)},
        {On<&DisplayControlsDialog::Rebind<3, 0>>(dialog), On<&DisplayControlsDialog::Rebind<3, 1>>(dialog)},
    };
    for (int a = 0; a < KeyBindings::kActions; ++a) {
        // Rows share the left column's spacing: 150, 78, 6 and -66.
        const float y = top - line * static_cast<float>(a);
        const std::string name = names[a];
        W::Label(name + "Name", W::Element(name + "Box", p, {0.5f, 0.5f}, {90, y}, {120, 56})->transform(),
                 name, 26, TextAnchor::MiddleLeft);
        for (int s = 0; s < KeyBindings::kSlots; ++s)
            dialog->keyLabels[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)] =
                Switch(name + "Key" + std::to_string(s), p, {230 + 150 * static_cast<float>(s), y}, {140, 56},
                       kGrey, rebind[a][s], 22);
    }
    // Centred at 305, midway between the key columns at 230 and 380, its width of 290 spans both,
    // from 160 to 450.
    W::MakeButton("ResetKeys", p, "Default keys", {0.5f, 0.5f}, {305, top - 4 * line}, {290, 56}, kGrey,
                  On<&DisplayControlsDialog::ResetKeys>(dialog), 24);
    W::MakeButton("Back", p, "Back", {0.5f, 0.5f}, {0, -kSize.y / 2 + 50}, {220, 56}, kGrey,
                  On<&DisplayControlsDialog::Hide>(dialog));
    // Replaces the "-" captions, so it has to follow the last Switch.
    dialog->Refresh();
    return dialog;
}
