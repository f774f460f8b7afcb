// The physics world: colliders in a broadphase, rigid bodies, and the step
// that moves the bodies and finds which colliders touch.
//
// Standalone: it knows shapes and handles, not scene objects, so it can be
// driven directly by tests and benchmarks. Everything is deterministic: slots
// are reused lowest first, bodies step in slot order, and contacts and hit
// lists come out sorted by slot, never in the grid's internal order, so the
// same calls give the same results, bit for bit.
//
// Contacts. A step reports every overlapping pair in which at least one
// collider is a trigger (and, when reportSolidContacts is set, pairs of solid
// colliders of which at least one can move). Colliders of one group (the parts
// of one body or character) never touch each other. Disabled colliders take
// part in nothing: not in contacts, queries, resting or character movement.
//
// Bodies. Dynamic bodies fall under gravity and come to rest on solid static
// and kinematic colliders by pushing out along the axis of least penetration;
// contacts only take away the velocity into the surface (no bounce, no
// friction, no rotation). Dynamic bodies do not push each other. A body that
// has rested on static colliders for sleepSteps steps sleeps and costs nothing
// until it, or a static collider around it, changes. Kinematic bodies move only
// when told to.
#pragma once
#include <vector>

#include "platform/physics/core/Broadphase.h"
#include "platform/physics/core/ContactTracker.h"
#include "platform/physics/core/Shape.h"
#include "platform/physics/core/Types.h"

namespace platform {

namespace physics {

struct ColliderDesc {
    Shape shape;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    // Colliders with the same non-zero group never touch each other.
    std::uint32_t group = 0;
    // Moved by its owner rather than by the world (a character capsule): bodies
    // may rest on it but do not fall asleep on it.
    bool moving = false;
};

struct BodyDesc {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
};

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// Where the world reads a collider's layer: its own copy by default; an owner
// whose layers live elsewhere (scene objects) passes a look-up, so that a
// layer changed a moment ago already counts and nothing needs copying.
struct LayerLookup {
    int (*layerOf)(const void* context, std::uint32_t index) = nullptr;
    const void* context = nullptr;
};

struct ColliderRecord {
    Shape shape;
    Aabb bounds;
    int layer = 0;
    std::uint32_t group = 0;
    std::uint32_t body = kNoIndex;
    std::uint32_t generation = 0;
    std::uint32_t triggerSlot = kNoIndex;  // place in the list of enabled triggers
    bool alive = false;
    bool enabled = false;
    bool trigger = false;
    bool moving = false;
};

struct BodyRecord {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float mass = 1;
    std::uint32_t generation = 0;
    int restSteps = 0;
    bool alive = false;
    bool kinematic = false;
    bool useGravity = true;
    bool sleeping = false;
    std::vector<std::uint32_t> colliders;
};

class World {
public:
    struct Settings {
        BroadphaseKind broadphase = BroadphaseKind::Grid;
        float cellSize = 4.0f;
        Vec3 gravity{0, -9.81f, 0};
        bool reportSolidContacts = false;
        int sleepSteps = 10;
    };

    World() : World(Settings{}) {}
    explicit World(const Settings& settings);

    const Settings& settings() const { return settings_; }
    void SetGravity(Vec3 g) { settings_.gravity = g; }

    // --- colliders -------------------------------------------------------
    ColliderHandle AddCollider(const ColliderDesc& desc);
    // Removing or disabling a collider ends its contacts at once; their Exit
    // events are appended to `exits` when given (not reported by a step).
    void RemoveCollider(ColliderHandle h, std::vector<ContactEvent>* exits = nullptr);
    void SetEnabled(ColliderHandle h, bool enabled, std::vector<ContactEvent>* exits = nullptr);
    void SetShape(ColliderHandle h, const Shape& shape);
    void SetTrigger(ColliderHandle h, bool trigger);
    void SetLayer(ColliderHandle h, int layer);
    void SetGroup(ColliderHandle h, std::uint32_t group);
    void SetMoving(ColliderHandle h, bool moving);
    bool IsValid(ColliderHandle h) const;
    ColliderHandle HandleOf(std::uint32_t index) const { return {index, colliders_[index].generation}; }
    const ColliderRecord& collider(ColliderHandle h) const { return colliders_[h.index]; }
    const ColliderRecord& colliderAt(std::uint32_t index) const { return colliders_[index]; }
    std::size_t colliderSlots() const { return colliders_.size(); }
    Motion MotionOf(std::uint32_t index) const;
    // Whether a and b are touching after the last step.
    bool Touching(ColliderHandle a, ColliderHandle b) const;
    // Drops a contact so that it ends without an Exit (one that was found but
    // never announced); if the two still overlap, the next step starts it again.
    void ForgetContact(ColliderHandle a, ColliderHandle b);

    // --- bodies ----------------------------------------------------------
    BodyHandle AddBody(const BodyDesc& desc);
    // Its colliders stay, as static colliders.
    void RemoveBody(BodyHandle b);
    // The collider moves with the body from now on, keeping its offset.
    void Attach(ColliderHandle c, BodyHandle b);
    void Detach(ColliderHandle c);
    void SetBodyPosition(BodyHandle b, Vec3 position);  // carries its colliders along
    void SetBodyVelocity(BodyHandle b, Vec3 velocity);
    void SetBodyKinematic(BodyHandle b, bool kinematic);
    void SetBodyUseGravity(BodyHandle b, bool useGravity);
    void SetBodyMass(BodyHandle b, float mass);
    void WakeBody(BodyHandle b);
    bool IsValid(BodyHandle b) const;
    const BodyRecord& body(BodyHandle b) const { return bodies_[b.index]; }

    // Layers whose colliders do not block each other (bodies resting, the
    // character mover). Contacts with triggers are reported between all layers.
    void SetLayersCollide(int a, int b, bool collide);
    void SetLayerLookup(const LayerLookup& lookup) { layers_ = lookup; }
    int LayerOf(std::uint32_t index) const {
        return layers_.layerOf ? layers_.layerOf(layers_.context, index) & 31 : colliders_[index].layer;
    }
    bool LayersCollide(int a, int b) const { return (blockMask_[a & 31] >> (b & 31)) & 1u; }

    // --- stepping --------------------------------------------------------
    void Step(float dt);
    // Steps the dynamic bodies alone (no contacts are looked for or reported)
    // until every one sleeps or maxSteps have passed, and lists in `moved` the
    // bodies it moved, by slot. For a scene just built: its props come to rest
    // before play starts, exactly where the same steps in play would put them.
    void Settle(float dt, int maxSteps, std::vector<BodyHandle>& moved);
    // The contact changes of the last step, in pair order.
    const std::vector<ContactEvent>& events() const { return events_; }
    // Bodies that moved in the last step (their owners update their poses).
    const std::vector<BodyHandle>& movedBodies() const { return movedBodies_; }
    std::size_t contactCount() const { return tracker_.pairCount(); }
    // No collider or body is left.
    bool empty() const {
        return freeColliders_.size() == colliders_.size() && freeBodies_.size() == bodies_.size();
    }
    // Gives back the room of the records, the grid and the step's buffers once
    // the world is empty (otherwise does nothing), keeping the settings and the
    // layers. Slots are handed out lowest first, so the next colliders and
    // bodies get the slots they would have had anyway.
    void ReleaseRoom();

    // --- for queries and the character mover -----------------------------
    const Broadphase& broadphase() const { return broadphase_; }
    // Solid, enabled colliders near `bounds` that block `self` (another group,
    // layers that collide), sorted by index. Bodies ask only for non-dynamic
    // ones; characters are blocked by everything solid.
    void GatherBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly,
                        std::vector<std::uint32_t>& out) const;
    // The same with the bounds the broadphase holds for each: within a move
    // nothing changes in the world, so a caller that asks many times inside
    // one region gathers once and picks out what overlaps each smaller box.
    struct Blocker {
        std::uint32_t id;
        Aabb bounds;
    };
    void GatherBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly,
                        std::vector<Blocker>& out) const;
    // Blockers asked for many times in one region while the world stands still
    // (a character's move): those of the region are
    // gathered once, and what overlaps each box is picked out of them in the
    // order (by index) that asking for that box would give. A box that leaves
    // the region gathers a new one around itself.
    class BlockersNear {
    public:
        BlockersNear(const World& world, std::uint32_t self, bool staticAndKinematicOnly, float margin,
                     std::vector<Blocker>& region, std::vector<std::uint32_t>& out)
            : world_(world),
              self_(self),
              staticOnly_(staticAndKinematicOnly),
              margin_(margin),
              region_(region),
              out_(out) {}
        void Gather(const Aabb& region);
        const std::vector<std::uint32_t>& Near(const Aabb& box);

    private:
        const World& world_;
        std::uint32_t self_;
        bool staticOnly_;
        float margin_;
        Aabb bounds_;
        bool gathered_ = false;
        std::vector<Blocker>& region_;
        std::vector<std::uint32_t>& out_;
    };

private:
    ColliderRecord& Rec(ColliderHandle h) { return colliders_[h.index]; }
    template <typename Keep>
    void VisitBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly, Keep keep) const;
    void Insert(std::uint32_t index);
    void Withdraw(std::uint32_t index, std::vector<ContactEvent>* exits);
    void AddTrigger(std::uint32_t index);
    void RemoveTrigger(std::uint32_t index);
    void WakeAround(const Aabb& bounds);
    void WakeIndex(std::uint32_t body);
    void MarkAwake(std::uint32_t body);
    void TranslateBody(BodyRecord& b, Vec3 delta);
    void StepBodies(float dt);
    void StepBody(std::uint32_t index, float dt);
    void FindPairs();
    void AppendExits(const std::vector<PairChange>& changes, std::vector<ContactEvent>* out) const;

    Settings settings_;
    Broadphase broadphase_;
    ContactTracker tracker_;
    std::vector<ColliderRecord> colliders_;
    std::vector<std::uint32_t> freeColliders_;
    std::vector<BodyRecord> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    // One bit per body slot, set for every body that may need stepping:
    // 20 000 sleeping props cost a few hundred words a step, not a record each.
    std::vector<std::uint64_t> awake_;
    std::vector<std::uint32_t> triggers_;  // enabled triggers: they look for contacts
    std::uint32_t blockMask_[kLayerCount];
    bool allLayersCollide_ = true;
    // New slots start their generations above this (see ReleaseRoom).
    std::uint32_t generationFloor_ = 0;
    LayerLookup layers_;
    // Reused buffers: a step allocates nothing once they have grown.
    std::vector<ContactEvent> events_;
    std::vector<BodyHandle> movedBodies_;
    std::vector<PairChange> changes_;
    std::vector<std::uint32_t> candidates_;
    mutable std::vector<std::uint32_t> blockers_;
};

}  // namespace physics

}  // namespace platform
