// One finger on the screen in this frame. Positions are screen pixels from
// the lower left.
#pragma once
#include "platform/engine/Math.h"

namespace platform {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // since the last frame
    Phase phase = Phase::Began;
};

}  // namespace platform
