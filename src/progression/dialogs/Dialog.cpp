#include "progression/dialogs/Dialog.h"

#include "platform/engine/GameObject.h"

using namespace platform;

bool Dialog::isShown() const { return gameObject()->activeSelf(); }
