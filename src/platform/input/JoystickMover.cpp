#include "platform/input/JoystickMover.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

namespace platform {

void JoystickMover::Start() {
    if (!joystick) joystick = FindObjectOfType<Joystick>();
}

void JoystickMover::Update() {
    axes_ = {0, 0};
    Joystick* stick = joystick.get();
    auto* controller = GetComponent<CharacterController>();
    if (!stick || !controller || !controller->isActiveAndEnabled()) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    axes_ = stick->Direction();
    const Vec3 direction{axes_.x, 0, axes_.y};
    controller->Move(direction * speed * dt);
    if (faceMotion && glm::length2(direction) > 1e-6f) Face(direction, dt);
}

void JoystickMover::Face(Vec3 direction, float dt) {
    Transform* t = transform();
    const float target = math::Atan2(direction.x, direction.z) * math::kRad2Deg;
    const Vec3 f = t->forward();
    const float current = math::Atan2(f.x, f.z) * math::kRad2Deg;
    float delta = std::remainder(target - current, 360.0f);  // shortest way round, -180..180
    if (turnSpeed > 0) {
        const float step = turnSpeed * dt;
        delta = std::fmax(-step, std::fmin(step, delta));
    }
    t->setRotation(math::FromEuler({0, current + delta, 0}));
}

}  // namespace platform
