// What the autopilot does about the game services, as a player trying the
// game would: a moment into its first visit to the menu it presses the
// achievements button (reading the sign-in prompt a moment, then OK), looks
// at the screen a little and closes it, then does the same with the leaderboards. A
// service screen found open at any other time is closed. Draws nothing from
// the random generator.
#pragma once
#include "platform/engine/Component.h"

class GameServicesAutopilot : public platform::Component {
public:
    static constexpr float kSettle = 0.2f;  // game seconds in the menu before the first press
    static constexpr float kLook = 0.3f;    // game seconds a prompt or screen stays open

    // Made once; lives across scene loads.
    static GameServicesAutopilot* Install();

protected:
    void Update() override;

private:
    enum class Step { WaitForMenu, Achievements, Leaderboards, Done };
    bool CloseScreens();

    Step step_ = Step::WaitForMenu;
    double menuSince_ = -1;
    double screenSince_ = -1;
    double promptSince_ = -1;
    bool sawScreen_ = false;
};
