// One hit of a ray cast or sphere sweep, as the game reads it. The collider is
// valid for the rest of the frame (objects are freed only at its end).
#pragma once
#include "platform/engine/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace platform
