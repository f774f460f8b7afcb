// The name under an off-screen arrow, kept on the arrow's inner side (towards
// the middle of the screen) and upright: along the bottom edge a name below
// its arrow would be cut off by the screen's edge, along the top one above it.
#pragma once
#include "platform/engine/Component.h"

class ArrowLabel : public Component {
public:
    float distance = 38;  // canvas units from the arrow's middle

protected:
    void LateUpdate() override;
};
