// A bare dialog for trying the dialog manager's show modes.
#pragma once
#include "progression/dialogs/Dialog.h"

class TestowyDialog : public Dialog {};
