// The menu's start button: stores the player's name and asks for a match.
#pragma once
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {
class InputField;
}  // namespace platform

class gameManageMain : public platform::Component {
public:
    static constexpr std::string_view kYourNameKey = "yourName";

    platform::Ref<platform::InputField> yourNameText;

    void btnStart();

protected:
    void Start() override;
};
