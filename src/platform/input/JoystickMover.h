// Moves the player's character controller by the joystick every frame: the
// stick's horizontal axis along world X, its vertical axis along world Z,
// times `speed` units per second of game time (so nothing moves while the
// match clock is frozen), turning the character to face where it goes. It
// reports the axis values it moved by, which the walk animation follows.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/input/Joystick.h"

namespace platform {

class CharacterController;

class JoystickMover : public Component {
public:
    Ref<Joystick> joystick;  // found in the scene on the first frame when not set
    float speed = 6.0f;
    bool faceMotion = true;
    float turnSpeed = 720.0f;  // degrees per second; 0 turns at once

    // The axes of the last move, each in -1..1 (0 when nothing moved).
    float horizontalSpeed() const { return axes_.x; }
    float verticalSpeed() const { return axes_.y; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { axes_ = {0, 0}; }

private:
    void Face(Vec3 direction, float dt);

    Vec2 axes_{0, 0};
};

}  // namespace platform
