#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {
constexpr float kMinMass = 1e-7f;
}

Rigidbody::~Rigidbody() {
    if (body_.valid()) PhysicsSystem::Get().Unregister(this);
}

void Rigidbody::OnEnable() { PhysicsSystem::Install().Register(this); }

void Rigidbody::OnDisable() { PhysicsSystem::Get().Unregister(this); }

void Rigidbody::setMass(float m) {
    mass_ = std::max(m, kMinMass);
    if (body_.valid()) PhysicsSystem::Get().world().SetBodyMass(body_, mass_);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (body_.valid()) PhysicsSystem::Get().world().SetBodyKinematic(body_, kinematic);
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (body_.valid()) PhysicsSystem::Get().world().SetBodyUseGravity(body_, use);
}

Vec3 Rigidbody::velocity() const {
    return body_.valid() ? PhysicsSystem::Get().world().body(body_).velocity : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (body_.valid()) PhysicsSystem::Get().world().SetBodyVelocity(body_, v);
}

bool Rigidbody::IsSleeping() const {
    return body_.valid() && PhysicsSystem::Get().world().body(body_).sleeping;
}

void Rigidbody::WakeUp() {
    if (body_.valid()) PhysicsSystem::Get().world().WakeBody(body_);
}

}  // namespace platform
