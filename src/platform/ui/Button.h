// A pressable control. The window back end (or a test) calls Click() when a
// press is released over it; Click() runs the handlers only when the button
// can take input: interactable itself, enabled on an active object, and not
// under a panel group that switches interaction off.
#pragma once
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Button : public Component {
public:
    bool interactable = true;
    CallbackList<> onClick;

    // Every click that ran its handlers, whichever button (input recording).
    static inline CallbackList<Button&> clicked;

    // Tints for the button's image, by state.
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    // Returns whether the handlers ran.
    bool Click();
    Color CurrentTint(bool pressed, bool hovered = false) const;
};

}  // namespace platform
