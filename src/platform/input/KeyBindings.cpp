/*
 * Keeps one process-wide table of key positions, indexed by action and slot, and translates a
 * pressed position into the game key that its slot feeds. Changes go through Set, which updates
 * the table and the preference store together, and Load rebuilds the table from that store. A
 * capture is a pending action and slot: Capture hands the next press to Set and then ends the
 * capture.
 */
#include "platform/input/KeyBindings.h"

#include "platform/prefs/PlayerPrefs.h"

namespace platform {

namespace {
using Table = std::array<std::array<int, KeyBindings::kSlots>, KeyBindings::kActions>;

// Rows follow the order of Action and must line up with kFeeds, since both are indexed by the same
// action and slot.
constexpr Table kDefaults{{
    {KeyBindings::kScanW, KeyBindings::kScanUp},
    {KeyBindings::kScanS, KeyBindings::kScanDown},
    {KeyBindings::kScanA, KeyBindings::kScanLeft},
    {KeyBindings::kScanD, KeyBindings::kScanRight},
}};
// What each slot feeds: the first slot the letters, the second the arrows.
constexpr std::array<std::array<KeyCode, KeyBindings::kSlots>, KeyBindings::kActions> kFeeds{{
    {KeyCode::W, KeyCode::UpArrow},
    {KeyCode::S, KeyCode::DownArrow},
    {KeyCode::A, KeyCode::LeftArrow},
    {KeyCode::D, KeyCode::RightArrow},
}};

Table bindings = kDefaults;
int captureAction = -1, captureSlot = -1;
KeyBindings::Namer namer = nullptr;

bool Valid(int action, int slot) {
    return action >= 0 && action < KeyBindings::kActions && slot >= 0 && slot < KeyBindings::kSlots;
}
}  // namespace

const char* KeyBindings::ActionName(Action action) {
    switch (action) {
        case Action::Up:
            return "up";
        case Action::Down:
            return "down";
        case Action::Left:
            return "left";
        case Action::Right:
            return "right";
    }
    return "?";
}

// Left in slot 1 gives "gobble.keys.left.1". The action names are therefore part of the stored
// format: changing one would lose the bindings saved under it.
std::string KeyBindings::PrefKey(Action action, int slot) {
    return std::string(kPrefPrefix) + ActionName(action) + "." + std::to_string(slot);
}

KeyCode KeyBindings::KeyFor(int scancode) {
    // Empty slots hold kNone too, so without this check an unbound position would match the first
    // empty slot and steer.
    if (scancode == kNone) return KeyCode::None;
    for (int a = 0; a < kActions; ++a)
        for (int s = 0; s < kSlots; ++s)
            if (bindings[a][s] == scancode) return kFeeds[a][s];
    return KeyCode::None;
}

int KeyBindings::Get(Action action, int slot) {
    const int a = static_cast<int>(action);
    return Valid(a, slot) ? bindings[a][slot] : kNone;
}

void KeyBindings::Set(Action action, int slot, int scancode) {
    const int a = static_cast<int>(action);
    if (!Valid(a, slot) || scancode < kNone || scancode > kMaxScancode) return;
    if (scancode != kNone)
        for (int other = 0; other < kActions; ++other)
            for (int s = 0; s < kSlots; ++s)
                if ((other != a || s != slot) && bindings[other][s] == scancode) {
                    bindings[other][s] = kNone;
                    // The emptied slot is stored as well. If Up takes the S position from Down,
                    // Load would otherwise give Down its default S back and leave the position in
                    // two slots.
                    PlayerPrefs::SetInt(PrefKey(static_cast<Action>(other), s), kNone);
                }
    bindings[a][slot] = scancode;
    PlayerPrefs::SetInt(PrefKey(action, slot), scancode);
}

void KeyBindings::ResetToDefaults() {
    bindings = kDefaults;
    // Deleting the entries, rather than storing the defaults, lets a later Load fall through to
    // kDefaults.
    for (int a = 0; a < kActions; ++a)
        for (int s = 0; s < kSlots; ++s) PlayerPrefs::DeleteKey(PrefKey(static_cast<Action>(a), s));
}

void KeyBindings::Load() {
    bindings = kDefaults;
    for (int a = 0; a < kActions; ++a)
        for (int s = 0; s < kSlots; ++s) {
            const int stored = PlayerPrefs::GetInt(PrefKey(static_cast<Action>(a), s), kDefaults[a][s]);
            // A stored value out of range is a damaged store: the default stands.
            if (stored >= kNone && stored <= kMaxScancode) bindings[a][s] = stored;
        }
}

void KeyBindings::BeginCapture(Action action, int slot) {
    // An invalid slot leaves a capture already under way untouched.
    if (!Valid(static_cast<int>(action), slot)) return;
    captureAction = static_cast<int>(action);
    captureSlot = slot;
}

void KeyBindings::CancelCapture() { captureAction = captureSlot = -1; }

bool KeyBindings::capturing() { return captureAction >= 0; }

bool KeyBindings::capturingSlot(Action action, int slot) {
    return captureAction == static_cast<int>(action) && captureSlot == slot;
}

bool KeyBindings::Capture(int scancode) {
    if (!capturing()) return false;
    if (scancode != kScanEscape) Set(static_cast<Action>(captureAction), captureSlot, scancode);
    // Ends the capture only after Set has used the pending action and slot. The press counts as
    // taken even when it was Escape or a position that Set ignores.
    CancelCapture();
    return true;
}

std::string KeyBindings::Name(int scancode) {
    if (scancode == kNone) return "-";
    // Without a namer the number itself is shown, such as "#26".
    if (namer) return namer(scancode);
    return "#" + std::to_string(scancode);
}

void KeyBindings::SetNamer(Namer n) { namer = n; }

}  // namespace platform
