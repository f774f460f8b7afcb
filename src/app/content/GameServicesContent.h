// Where the game services live in this build: the local service for the data
// folder, and one persistent object with the facade, the game's controller
// (the authored achievement list), the achievements logic (the authored
// table) and the on-screen debug log. Made once, before the first scene, as
// the start-up scene's persistent objects would be.
#pragma once
#include <filesystem>

class GameObject;

class GameServicesContent {
public:
    // dataDir empty: the service keeps its books in memory. interactive: the
    // sign-in prompt is shown (a window). paced: the service runs on the
    // game's clock (headless runs and screenshots), so a seed gives the same
    // answers on the same frames.
    static void InstallService(const std::filesystem::path& dataDir, bool interactive, bool paced);
    static GameObject* CreatePersistent();

    // The end of a run: the menu's checks that have not run yet run now and
    // every report already asked for is sent and answered, without playing
    // more frames.
    static void Settle();
};
