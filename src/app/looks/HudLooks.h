// The layout and style of a match's heads-up display, for a HUD built as a
// bare tree of named texts and images: the timer at the top, "Kills: " and
// the top-three panel in the upper left, the last-seconds warning, the score
// pop-ups over the player, the countdown and "GO!" in the middle, the quit,
// loading and game-over panels over everything. The minimap sits in the upper
// right corner (the window draws it there). Layouts are in canvas units of a
// 1280 x 720 screen, scaled to the real one.
//
// Only elements that have no layout yet (no UIRect) are laid out and styled,
// so a HUD that brings its own layout keeps it. Decorations never catch
// presses; the panels that cover the screen do.
#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class HudLooks {
public:
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    // `canvas`: the HUD's canvas object.
    static void Dress(platform::GameObject* canvas);
};
