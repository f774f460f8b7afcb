// Base of the collider components. A collider takes part in physics while it
// is enabled and its object is active: it registers with the physics system
// in OnEnable and leaves in OnDisable, which ends its contacts with an Exit on
// both sides. Its pose follows the transform (position, rotation and lossy
// scale); the world picks up transform changes at the next physics step (or
// Physics::SyncTransforms()), while changes made through the setters below
// apply at once. Scene queries read the object's layer as it is now.
//
// A collider belongs to the nearest Rigidbody among its object and parents
// (attachedRigidbody) and moves with it. Contacts are delivered to the
// components of the collider's own object and, when the rigidbody sits on a
// parent object, to that object's components as well.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/core/Shape.h"
#include "platform/physics/core/Types.h"

namespace platform {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Centre of the shape in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    Rigidbody* attachedRigidbody() const;

    // This collider alone, at its current pose (pointer views test their own
    // colliders this way). Not hit while the collider is disabled.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) const;
    // The shape in world space for the transform's current pose and scale
    // (what the physics world holds once it has synced).
    virtual physics::Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape setters of the derived colliders call this.
    void ShapeChanged();
    // Scale factor for round shapes: the largest component of the lossy scale.
    float UniformScale() const;
    // A capsule of the given whole height around the centre, along a world
    // direction (unit), scaled uniformly.
    physics::Shape ScaledCapsule(float radius, float height, Vec3 axis) const;

    bool alwaysSolid_ = false;  // character controllers are never triggers

private:
    friend class PhysicsSystem;

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    physics::ColliderHandle handle_;
    const Transform* syncedParent_ = nullptr;
    std::uint32_t listSlot_ = physics::kNoIndex;
    Ref<Rigidbody> rigidbody_;
};

}  // namespace platform
