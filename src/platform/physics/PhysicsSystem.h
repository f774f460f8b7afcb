// Connects the physics world to the scene. Installed once (Install() is
// idempotent; colliders and rigidbodies install it when they first enable), it
// runs inside every physics step, after FixedUpdate:
//   1. sync: transforms that changed since the last step are copied into the
//      world. The colliders watch their transforms (TransformChanges), and so
//      do rigidbodies without colliders, so a resting or hidden prop costs
//      nothing; Transform::WorldStamp then tells whether a
//      listed one really moved. Layers are read from the objects whenever
//      they are needed;
//   2. the world steps: bodies fall and rest, contacts are found;
//   3. moved bodies write their positions back to their transforms;
//   4. contacts are delivered: for a pair (A, B), OnTriggerEnter/Stay/Exit(B)
//      on every active component of A's object (and of A's rigidbody object when
//      that is a parent), then the same for B with A; pairs in slot order.
//
// Enter comes on the first step of an overlap, Stay on each following step,
// Exit on the first step without it, or at once when a collider is disabled,
// deactivated or destroyed. Objects being destroyed get no more calls, and no
// Enter or Stay names them; their partners get the Exit when the object goes
// at the end of the frame.
//
// Main thread only, like the rest of the scene.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/core/CharacterMover.h"
#include "platform/physics/core/World.h"

namespace platform {

class Collider;
class Rigidbody;
class CharacterController;
class Transform;
class Component;

class PhysicsSystem {
public:
    // Hooks the system into the engine's physics steps (once) and returns it.
    static PhysicsSystem& Install();
    static PhysicsSystem& Get();

    physics::World& world() { return world_; }
    // The component behind a world collider, or null.
    Collider* ColliderOf(physics::ColliderHandle h) const;
    Collider* ColliderAt(std::uint32_t index) const {
        return index < byIndex_.size() ? byIndex_[index] : nullptr;
    }
    // Brings the world up to date with the transforms now, as the step does first.
    void SyncTransforms();
    // One physics step; the engine calls it through its physics hooks.
    void Step(float dt);
    std::size_t colliderCount() const { return entries_.size(); }
    // Lets the bodies of a scene just built come to rest before its first
    // step (game time may stand still until play starts): the same steps the
    // first frames of play would take, with no contacts and no game time.
    void Settle();
    // Gives back the room kept for colliders and bodies once none is left
    // (the engine calls it when a scene's objects are gone).
    void ReleaseRoom();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    // What the per-step sync reads, packed so that checking 20 000 resting
    // props touches little more than their transforms.
    struct Entry {
        const Transform* transform;
        std::uint64_t stamp;
        Collider* collider;
    };

    PhysicsSystem();
    // The nearest rigidbody among the collider's object and parents, if it is
    // in the world (one that registers later picks its colliders up itself).
    static Rigidbody* BodyFor(const Collider* c);
    void Register(Collider* c);
    // Ends its contacts with an Exit on both sides unless told to be quiet.
    void Unregister(Collider* c, bool deliverExits = true);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    // Re-reads a collider's shape from its component now.
    void Resync(Collider* c);
    // Re-reads it only if its transform changed.
    void SyncOne(Collider* c);
    // Finds the collider's body and group again after rigidbodies came or
    // went, or the collider moved to another parent.
    void Reattach(Collider* c);
    void AttachTo(Collider* c, Rigidbody* rb);
    void DetachFromBody(Collider* c);
    // A changed transform: parent, body position, then shape.
    void SyncChanged(Collider* c, std::uint64_t stamp);
    void SyncBody(Rigidbody* rb);
    Vec3 MoveCharacter(CharacterController* cc, Vec3 motion, const physics::MoveSettings& settings,
                       std::uint8_t& flags);
    void WriteBackBodies();
    void WriteBack(const std::vector<physics::BodyHandle>& bodies);
    void Deliver(const physics::ContactEvent& e);
    void DeliverSide(Collider* self, Collider* other, physics::ContactPhase phase);
    void DeliverExits(Collider* leaving, std::size_t from);

    physics::World world_;
    std::vector<Collider*> byIndex_;            // world collider slot -> component
    std::vector<Entry> entries_;                // every registered collider
    std::vector<Rigidbody*> bodyByIndex_;       // world body slot -> component
    std::vector<physics::ContactEvent> exits_;  // a stack: exits can nest
    int changes_;                               // our TransformChanges channel: colliders
    // Bodies without colliders: no collider's transform tells when a script
    // moved them, so they watch their own transforms on a channel of theirs.
    int loneChanges_;
    std::vector<Component*> moved_;  // reused by every sync
    std::vector<Component*> movedLone_;
    std::vector<std::uint32_t> movedSlots_;
    std::vector<physics::BodyHandle> settled_;
};

}  // namespace platform
