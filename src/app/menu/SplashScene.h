// The start-up scene ("splash", build index 1, after consent): the game's
// title over a backdrop and the progress bar of SplashScreen.
#pragma once

class SplashScene {
public:
    static constexpr const char* kName = "splash";
    static constexpr int kBuildIndex = 1;
    static void Build();
};
