#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

physics::Shape CapsuleCollider::WorldShape() const {
    Vec3 axis{0, 0, 0};
    axis[direction_] = 1;
    return ScaledCapsule(radius_, height_, transform()->rotation() * axis);
}

}  // namespace platform
