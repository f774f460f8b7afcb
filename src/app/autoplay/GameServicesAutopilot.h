// What the autopilot does about the game services, as a player trying the
// game would: on its first visit to the menu, not yet signed in, it presses
// the achievements button (and so signs in), and it closes the service's
// screens whenever one is open. Draws nothing from the random generator.
#pragma once
#include "platform/engine/Component.h"

class GameServicesAutopilot : public Component {
public:
    // Made once; lives across scene loads.
    static GameServicesAutopilot* Install();

protected:
    void Update() override;

private:
    bool pressed_ = false;
};
