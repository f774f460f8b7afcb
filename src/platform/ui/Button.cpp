#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    clicked.Raise(*this);
    return true;
}

Color Button::CurrentTint(bool pressed, bool hovered) const {
    if (!IsInteractable()) return disabledColor;
    if (pressed) return pressedColor;
    return hovered ? highlightedColor : normalColor;
}

}  // namespace platform
