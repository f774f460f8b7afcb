// Makes its object a body that the physics step moves: under gravity it falls
// and comes to rest on static and kinematic colliders; kinematic, it stays
// where scripts put it. The step writes the body's position back to the
// transform (rotation is left alone: bodies do not tumble). Colliders on the
// object and on children without a rigidbody of their own move with it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/core/Types.h"

namespace platform {

class Collider;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Engines keep a tiny lower bound: a mass of 0 reads back as 1e-7.
    float mass() const { return mass_; }
    void setMass(float m);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    // A body at rest sleeps until something about it or its support changes.
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    Vec3 velocity_{0, 0, 0};  // while not registered
    physics::BodyHandle body_;
    std::uint64_t syncedStamp_ = 0;
    std::vector<Collider*> colliders_;  // registered colliders moving with it
};

}  // namespace platform
