#include "app/looks/HeroMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using namespace platform;

std::shared_ptr<const AnimatorController> HeroMotion::Controller() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "HeroMotion";
        c->AddParameter("Speed", AnimatorParameter::Type::Float)
            .AddParameter("AnimSpeed", AnimatorParameter::Type::Float, 1)
            .AddParameter("Attack", AnimatorParameter::Type::Trigger);
        c->AddState({"Idle", 2.0f, true, 1.0f, ""})
            .AddState({"Walk", 1.0f / kStride, true, 1.0f, "AnimSpeed"})
            .AddState({"Attack", kAttackLength, false, 1.0f, ""});
        using Cond = AnimatorCondition;
        c->AddTransition({"", "Attack", {{Cond::Mode::If, "Attack", 0}}, -1, true})
            .AddTransition({"Idle", "Walk", {{Cond::Mode::Greater, "Speed", 0.05f}}, -1, false})
            .AddTransition({"Walk", "Idle", {{Cond::Mode::Less, "Speed", 0.05f}}, -1, false})
            .AddTransition({"Attack", "Walk", {{Cond::Mode::Greater, "Speed", 0.05f}}, 1.0f, false})
            .AddTransition({"Attack", "Idle", {{Cond::Mode::Less, "Speed", 0.05f}}, 1.0f, false});
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

void HeroMotion::Start() {
    const Transform* t = transform();
    basePosition_ = t->localPosition();
    baseScale_ = t->localScale();
    baseRotation_ = t->localRotation();
    Animator* a = GetComponentInParent<Animator>();
    if (a && !a->controller()) a->setController(Controller());
    animator_ = a;
}

void HeroMotion::LateUpdate() {
    const Animator* a = animator_.get();
    const float dt = Time::deltaTime();
    const float speed = a ? std::clamp(a->GetFloat("Speed"), 0.0f, 2.0f) : 0.0f;
    const float pace =
        a && a->HasParameter("AnimSpeed") ? std::clamp(a->GetFloat("AnimSpeed"), 0.3f, 2.0f) : 1.0f;
    amount_ += (std::min(speed, 1.0f) - amount_) * std::min(1.0f, dt * 10.0f);
    phase_ = std::fmod(phase_ + dt * kStride * pace * (0.6f + speed) * math::kPi, 2 * math::kPi);

    // Walking: up on every step, rolling from foot to foot.
    const float bob = std::fabs(std::sin(phase_)) * kBob * amount_;
    const float roll = std::sin(phase_) * kWaddle * amount_;
    // Standing: a slow breath.
    const float breath = 1.0f + 0.025f * (1 - amount_) * std::sin(static_cast<float>(Time::time()) * 2.2f);
    float lunge = 0, squash = 0;
    if (a && a->IsInState("Attack")) {
        const float k = std::sin(std::clamp(a->normalizedTime(), 0.0f, 1.0f) * math::kPi);
        lunge = k * kLunge;
        squash = k * 0.16f;
    }
    Transform* t = transform();
    t->setLocalPosition(basePosition_ + Vec3{0, bob - squash * 0.5f, lunge});
    t->setLocalRotation(baseRotation_ * math::FromEuler({lunge * 40.0f, 0, roll}));
    t->setLocalScale(baseScale_ * Vec3{1 + squash * 0.6f, breath * (1 - squash), 1 + squash * 0.6f});
}
