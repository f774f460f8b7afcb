// A half line: an origin and a unit direction.
#pragma once
#include "platform/engine/Math.h"

namespace platform {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction keeps +Z rather than NaN.
    Ray(Vec3 o, Vec3 d) : origin(o), direction(glm::length2(d) > 0 ? glm::normalize(d) : Vec3{0, 0, 1}) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
