// Keeps the match's floating texts readable without moving them off the
// places the game gives them: puts the "+N" pop-up just above the player's
// name rather than over it, and slides the names under the off-screen arrows
// towards the middle of the screen until they are clear of the HUD, the
// banner and the names of nearer bots (the arrows stay where they point).
// Name labels that overlap are drawn nearest on top, with an outline, by the
// window. Window only; it moves texts, never the game.
#pragma once
#include "platform/engine/Component.h"

class MatchLabels : public platform::Component {
public:
    // Canvas units between the player's name and the pop-up's lower edge.
    static constexpr float kPopupAboveName = 12.0f;
    // How an arrow's name slides inwards, canvas units per step, at most.
    static constexpr float kArrowStep = 6.0f;
    static constexpr int kArrowSteps = 30;

    platform::Ref<platform::GameObject> popupTemplate;  // the inactive "+N" text the player copies

protected:
    void LateUpdate() override;

private:
    void PlacePopup();
    void PlaceArrowNames();
};
