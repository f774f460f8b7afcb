// Sits on a renderer inside a bot and tells the bot whether any camera sees
// it, which decides whether the bot's off-screen arrow shows.
#pragma once
#include "platform/engine/Component.h"

class enemy;

class Visibility : public platform::Component {
public:
    platform::Ref<::enemy> enemy;  // found among the renderer's parents

protected:
    void Start() override;
    void OnMessage(std::string_view message) override;
};
