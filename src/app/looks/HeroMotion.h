// The walk and the bite of a character's model, as simple motion of its body
// rather than clips: a bob and a waddle while it moves, faster with the
// animator's "Speed" and slower with "AnimSpeed" (big characters lumber), a
// lunge and squash on "Attack", and a slow breath when standing. It gives the
// animator a small state machine (Idle, Walk, Attack) when it has none, so the
// trigger is used up by one bite. Only the model moves; the character's own
// transform, collider and mouth stay where the game put them.
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform

class HeroMotion : public platform::Component {
public:
    static constexpr float kBob = 0.09f;    // model units at full speed
    static constexpr float kWaddle = 7.0f;  // degrees
    static constexpr float kStride = 2.2f;  // steps per second at Speed 1
    static constexpr float kLunge = 0.28f;  // forward, model units
    static constexpr float kAttackLength = 0.32f;

    static std::shared_ptr<const platform::AnimatorController> Controller();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::Animator> animator_;
    platform::Vec3 basePosition_{0, 0, 0};
    platform::Vec3 baseScale_{1, 1, 1};
    platform::Quat baseRotation_{1, 0, 0, 0};
    float phase_ = 0;
    float amount_ = 0;  // how much of the walk shows, eased
};
