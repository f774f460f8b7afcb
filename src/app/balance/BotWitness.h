// Sits on a bot for the balance report: samples its speed every frame of a
// running match and tells a bot eaten by a bot from one the player ate.
#pragma once
#include <string_view>

#include "platform/engine/Component.h"

class BotWitness : public platform::Component {
protected:
    void LateUpdate() override;
    void OnMessage(std::string_view message) override;
    void OnDestroy() override;

private:
    bool eatenByPlayer_ = false;
};
