// A modal window that the DialogManager shows and closes by its type. A
// dialog is a scene object that stays inactive until shown; closing
// deactivates it again. Each dialog carries two options for the manager: whether
// the escape key (the phone's back button) closes it, and whether ads may
// appear while it is up.
#pragma once
#include "platform/engine/Component.h"

class Dialog : public platform::Component {
public:
    bool closeWithEscape = false;
    bool allowAds = false;

    bool isShown() const;
};
