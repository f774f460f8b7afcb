#include "progression/dialogs/Dialog.h"

bool Dialog::isShown() const { return gameObject()->activeSelf(); }
