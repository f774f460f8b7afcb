#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsSystem.h"

void CharacterController::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CharacterController::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}

physics::Shape CharacterController::WorldShape() const {
    const float scale = UniformScale();
    const float r = std::abs(radius_) * scale;
    const float half = std::max(0.0f, std::abs(height_) * scale * 0.5f - r);
    const Vec3 c = transform()->TransformPoint(center());
    return physics::Shape::Capsule(c - Vec3{0, half, 0}, c + Vec3{0, half, 0}, r);
}

physics::CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!isActiveAndEnabled()) return physics::kCollidedNone;
    PhysicsSystem& system = PhysicsSystem::Get();
    const Vec3 moved = system.MoveCharacter(this, motion, {skinWidth, slopeLimit}, flags_);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? moved / dt : Vec3{0, 0, 0};
    return static_cast<physics::CollisionFlags>(flags_);
}
