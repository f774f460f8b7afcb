// Where the off-screen arrow of a bot sits: on a frame at 90% of the canvas,
// in the direction of the bot's projection from the screen centre, turned to
// point at it.
#pragma once
#include "platform/engine/Math.h"

struct ArrowPlacement {
    platform::Vec2 position;  // from the canvas centre, canvas units
    float degrees;            // about the screen normal

    // `screen` is the bot's screen point (z: depth, negative behind the
    // camera); `halfCanvas` half the canvas's width and height.
    static ArrowPlacement Compute(platform::Vec3 screen, platform::Vec2 halfCanvas);
};
