// Which physical keys steer. Keys are bound by position (USB HID usage ids,
// the numbers SDL calls scancodes), not by the letter printed on them, so the
// keys where W, A, S and D sit on a QWERTY board steer on AZERTY (Z, Q, S, D)
// and every other layout too. Each direction has two slots: the first feeds
// the game's W/A/S/D keys, the second its arrow keys, which is what the
// joystick and the menus read. Bindings the player changed live in the
// preference store; defaults are never written.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

class KeyBindings {
public:
    enum class Action { Up, Down, Left, Right };
    static constexpr int kActions = 4;
    static constexpr int kSlots = 2;
    static constexpr int kNone = 0;  // an empty slot

    // The positions of the defaults.
    static constexpr int kScanA = 4, kScanD = 7, kScanS = 22, kScanW = 26, kScanEscape = 41;
    static constexpr int kScanRight = 79, kScanLeft = 80, kScanDown = 81, kScanUp = 82;
    static constexpr int kMaxScancode = 511;

    // "gobble.keys.<action>.<slot>", e.g. "gobble.keys.up.0".
    static constexpr std::string_view kPrefPrefix = "gobble.keys.";

    // The game key a pressed position stands for; None when no slot holds it.
    static KeyCode KeyFor(int scancode);
    static int Get(Action action, int slot);
    // Binds and remembers. A position is in one slot at most: taken from
    // wherever else it was bound. Out-of-range slots and positions are ignored.
    static void Set(Action action, int slot, int scancode);
    static void ResetToDefaults();  // and forgets the stored ones
    static void Load();             // the stored bindings over the defaults

    // The rebinding screen: the next key pressed goes into this slot instead
    // of to the game. Escape cancels.
    static void BeginCapture(Action action, int slot);
    static void CancelCapture();
    static bool capturing();
    static bool capturingSlot(Action action, int slot);
    // From the input back end; true when the press was taken.
    static bool Capture(int scancode);

    // What a key position is called on this keyboard (the back end knows the
    // layout); "-" for an empty slot.
    static std::string Name(int scancode);
    using Namer = std::string (*)(int scancode);
    static void SetNamer(Namer namer);

    static const char* ActionName(Action action);  // "up", "down", ...
    static std::string PrefKey(Action action, int slot);
};

}  // namespace platform
