// Keeps the main camera at a fixed offset from the player, looking the same
// way, after everything has moved this frame. Near the map's walls it stops
// short of them, so the view shows the map rather than the walls and the grey
// beyond; the player walks on towards the screen's edge, still in view.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class CameraFollow : public Component {
public:
    Vec3 offset{0, 18, -14};
    float halfSize = 0;  // the map's walls stand this far from its middle; 0: no stop
    // How far short of each wall the followed point stops: the view reaches
    // far ahead (up the screen) and sideways, little behind.
    float marginAhead = 10, marginSide = 16, marginBehind = 6;

protected:
    void LateUpdate() override;

private:
    Ref<GameObject> target_;
};
