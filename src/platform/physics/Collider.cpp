#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/core/Queries.h"

namespace platform {

Collider::~Collider() {
    // Normally gone since OnDisable. A collider freed without it leaves
    // quietly: its object is being torn down, no hook may run now.
    if (handle_.valid()) PhysicsSystem::Get().Unregister(this, false);
}

void Collider::OnEnable() { PhysicsSystem::Install().Register(this); }

void Collider::OnDisable() { PhysicsSystem::Get().Unregister(this); }

void Collider::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (handle_.valid()) PhysicsSystem::Get().world().SetTrigger(handle_, trigger && !alwaysSolid_);
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (handle_.valid()) PhysicsSystem::Get().Resync(this);
}

float Collider::UniformScale() const {
    const Vec3 s = glm::abs(transform()->lossyScale());
    return std::max(s.x, std::max(s.y, s.z));
}

physics::Shape Collider::ScaledCapsule(float radius, float height, Vec3 axis) const {
    const float scale = UniformScale();
    const float r = std::abs(radius) * scale;
    const float half = std::max(0.0f, std::abs(height) * scale * 0.5f - r);
    const Vec3 c = transform()->TransformPoint(center_);
    return physics::Shape::Capsule(c - axis * half, c + axis * half, r);
}

Rigidbody* Collider::attachedRigidbody() const { return rigidbody_.get(); }

bool Collider::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) const {
    if (!handle_.valid()) return false;
    PhysicsSystem& system = PhysicsSystem::Get();
    system.SyncOne(const_cast<Collider*>(this));
    physics::QueryHit h;
    if (!physics::Queries::RaycastCollider(system.world(), handle_, origin, direction, maxDistance, h))
        return false;
    hit = {const_cast<Collider*>(this), h.point, h.normal, h.distance};
    return true;
}

}  // namespace platform
