// The menu's start button: stores the player's name and asks for a match.
#pragma once
#include "platform/engine/Component.h"

class InputField;

class gameManageMain : public Component {
public:
    Ref<InputField> yourNameText;

    void btnStart();

protected:
    void Start() override;
};
