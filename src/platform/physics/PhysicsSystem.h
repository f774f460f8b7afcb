// Connects the physics world to the scene. Installed once (Install() is
// idempotent; colliders and rigidbodies install it when they first enable), it
// runs inside every physics step, after FixedUpdate:
//   1. sync: transforms that changed since the last step (Transform::WorldStamp
//      tells, so resting props cost one comparison each) and layers are copied
//      into the world; colliders of objects being destroyed leave it;
//   2. the world steps: bodies fall and rest, contacts are found;
//   3. moved bodies write their positions back to their transforms;
//   4. contacts are delivered: for a pair (A, B), OnTriggerEnter/Stay/Exit(B)
//      on every active component of A's object (and of A's rigidbody object when
//      that is a parent), then the same for B with A.
//
// Enter comes on the first step of an overlap, Stay on each following step,
// Exit on the first step without it, or at once when a collider is disabled,
// deactivated or destroyed. Objects being destroyed get no more calls, and no
// Enter or Stay names them; their partners get the Exit when they leave the
// world (at the next step, or when the object goes at the end of the frame).
//
// Main thread only, like the rest of the scene.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/core/CharacterMover.h"
#include "platform/physics/core/World.h"

class Collider;
class Rigidbody;
class CharacterController;

class PhysicsSystem {
public:
    // Hooks the system into the engine's physics steps (once) and returns it.
    static PhysicsSystem& Install();
    static PhysicsSystem& Get();

    physics::World& world() { return world_; }
    // The component behind a world collider, or null.
    Collider* ColliderOf(physics::ColliderHandle h) const;
    Collider* ColliderAt(std::uint32_t index) const { return index < byIndex_.size() ? byIndex_[index] : nullptr; }
    // Brings the world up to date with transforms, layers and destroy
    // requests now, as the step does first.
    void SyncTransforms();
    // One physics step; the engine calls it through its physics hooks.
    void Step(float dt);
    std::size_t colliderCount() const { return colliders_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    PhysicsSystem() = default;
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    // Re-reads a collider's shape from its component now.
    void Resync(Collider* c);
    // Re-reads it only if its transform changed.
    void SyncOne(Collider* c);
    // Finds the collider's body and group again after rigidbodies came or
    // went, or the collider moved to another parent.
    void Reattach(Collider* c);
    // A changed transform: parent, then shape.
    void SyncChanged(Collider* c, std::uint64_t stamp);
    Vec3 MoveCharacter(CharacterController* cc, Vec3 motion, const physics::MoveSettings& settings,
                       std::uint8_t& flags);
    void WriteBackBodies();
    void Deliver(const physics::ContactEvent& e);
    void DeliverSide(Collider* self, Collider* other, physics::ContactPhase phase);
    void DeliverExits(Collider* leaving, std::size_t from);
    template <typename T>
    static void Unlist(std::vector<T*>& list, T* item);

    physics::World world_;
    std::vector<Collider*> byIndex_;       // world collider slot -> component
    std::vector<Collider*> colliders_;     // every registered collider
    std::vector<Rigidbody*> bodyByIndex_;  // world body slot -> component
    std::vector<Rigidbody*> bodies_;
    std::vector<physics::ContactEvent> exits_;  // a stack: exits can nest
    std::vector<Collider*> leaving_;
};
