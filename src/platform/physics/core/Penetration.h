// Narrow phase: do two shapes overlap, and how far must the first move to get
// out of the second. Trigger contacts, resting bodies and the character mover
// all ask this one question.
#pragma once
#include "platform/physics/core/Shape.h"

namespace platform {

namespace physics {

struct Contact {
    Vec3 normal{0, 1, 0};  // unit: the way to move the first shape out of the second
    float depth = 0;       // how far to move it; > 0 for an overlap
};

// True when the shapes overlap by more than touching; fills `out` then.
// Boxes against boxes push out along the axis of least overlap (faces are
// preferred over edges by a hair, so a box resting on a box stays level).
bool Penetration(const Shape& a, const Shape& b, Contact& out);
// The same yes or no as Penetration, without working out the way out: no
// square roots, and boxes stop at the first separating axis. Trigger contacts
// and overlap queries ask only this.
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace physics

}  // namespace platform
