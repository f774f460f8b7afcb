// The game side of the game services: one persistent object with the
// facade, the game's controller (the authored achievement list), the
// achievements logic (the authored table) and the on-screen debug log. Made once, before the first scene, as
// the start-up scene's persistent objects would be.
#pragma once
#include <functional>

namespace platform {
class GameObject;
}  // namespace platform

class GameServicesContent {
public:
    static platform::GameObject* CreatePersistent();

    // The end of a run: the menu's checks that have not run yet run now and
    // every report already asked for is sent and answered, without playing
    // more frames. waitForAnswer lets the back end move on (Backends).
    static void Settle(const std::function<void()>& waitForAnswer);
};
