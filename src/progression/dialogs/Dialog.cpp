#include "progression/dialogs/Dialog.h"

#include "platform/engine/GameObject.h"

bool Dialog::isShown() const { return gameObject()->activeSelf(); }
