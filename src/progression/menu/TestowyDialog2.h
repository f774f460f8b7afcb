// The second dialog for trying the dialog manager, with one method a button
// can call to see that the call arrives.
#pragma once
#include "progression/dialogs/Dialog.h"

class TestowyDialog2 : public Dialog {
public:
    void ExampleMethod();
};
