// The name under an off-screen arrow, kept on the arrow's inner side (towards
// the middle of the screen) and upright: along the bottom edge a name below
// its arrow would be cut off by the screen's edge, along the top one above it.
// The window's label layout may slide it further inwards, off the HUD and
// other names (`inwards`); the arrow itself stays where it points.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ArrowLabel : public platform::Component {
public:
    float distance = 38;  // canvas units from the arrow's middle
    float inwards = 0;    // further towards the middle, canvas units

    // The unit direction from the arrow towards the middle of the canvas.
    platform::Vec2 Inward() const;

protected:
    void LateUpdate() override;
};
