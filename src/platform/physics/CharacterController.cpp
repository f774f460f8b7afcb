#include "platform/physics/CharacterController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

void CharacterController::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CharacterController::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}

physics::Shape CharacterController::WorldShape() const {
    return ScaledCapsule(radius_, height_, Vec3{0, 1, 0});  // upright whatever the rotation
}

physics::CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!isActiveAndEnabled()) return physics::kCollidedNone;
    PhysicsSystem& system = PhysicsSystem::Get();
    const Vec3 moved = system.MoveCharacter(this, motion, {skinWidth, slopeLimit}, flags_);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? moved / dt : Vec3{0, 0, 0};
    return static_cast<physics::CollisionFlags>(flags_);
}

}  // namespace platform
