// Keeps the main camera at a fixed offset from the player, looking the same
// way, after everything has moved this frame. Near the map's walls it stops
// short of them, so that the view shows the map rather than what lies beyond
// the walls: at most `outsideAhead` of the screen's height beyond the far
// wall (at the screen's middle column) and `outsideSide` of its width beyond
// a side wall (at the middle row), worked out from the camera's field of view
// and shape each frame, so a wider view at a higher level or a wider window
// keeps to the same share. The player walks on towards the screen's edge,
// still in view.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Camera;
}  // namespace platform

class CameraFollow : public platform::Component {
public:
    platform::Vec3 offset{0, 18, -14};
    float halfSize = 0;  // the map's walls stand this far from its middle; 0: no stop
    float outsideAhead = 0.15f, outsideSide = 0.08f;
    // Behind, the near wall fills the bottom of the screen: a fixed stop.
    float marginBehind = 5;

    // How far short of the far wall and of a side wall the followed point
    // stops, for this camera (pitched down, looking along +z).
    struct Margins {
        float ahead, side;
    };
    Margins MarginsFor(const platform::Camera& camera) const;

protected:
    void LateUpdate() override;

private:
    platform::Ref<platform::GameObject> target_;
};
