#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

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
    const Transform* t = transform();
    const float scale = UniformScale();
    const float r = std::abs(radius_) * scale;
    const float half = std::max(0.0f, std::abs(height_) * scale * 0.5f - r);
    Vec3 axis{0, 0, 0};
    axis[direction_] = 1;
    const Vec3 c = t->TransformPoint(center());
    const Vec3 along = t->rotation() * axis * half;
    return physics::Shape::Capsule(c - along, c + along, r);
}
