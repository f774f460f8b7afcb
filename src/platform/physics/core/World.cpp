#include "platform/physics/core/World.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "platform/physics/core/Penetration.h"

namespace platform {

namespace physics {
namespace {
// Engines give bodies a lower bound for mass; a prop of level 0 has mass 0.
constexpr float kMinMass = 1e-7f;
constexpr int kPushPasses = 4;
constexpr float kRestSpeed2 = 1e-4f;
constexpr float kRestMove2 = 1e-8f;
// About where the collider records and the grid stop fitting in the caches.
constexpr std::size_t kPrefetchFrom = 8192;
// A slot for a new record: the lowest free one, or a new one at the end.
// Lowest first makes a world that has been emptied hand out the same slots as
// a new one, so a second seeded run in the same process matches the first.
template <typename Record>
std::uint32_t TakeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& freed) {
    if (freed.empty()) {
        records.emplace_back();
        return static_cast<std::uint32_t>(records.size() - 1);
    }
    std::pop_heap(freed.begin(), freed.end(), std::greater<>{});
    const std::uint32_t index = freed.back();
    freed.pop_back();
    return index;
}

void FreeSlot(std::vector<std::uint32_t>& freed, std::uint32_t index) {
    freed.push_back(index);
    std::push_heap(freed.begin(), freed.end(), std::greater<>{});
}
}  // namespace

World::World(const Settings& settings)
    : settings_(settings), broadphase_(settings.broadphase, settings.cellSize) {
    std::fill(std::begin(blockMask_), std::end(blockMask_), kAllLayers);
    // Room for a busy step from the start, so that a match's first meals and
    // crowds do not grow the buffers one doubling at a time.
    constexpr std::size_t kFirstRoom = 1024;
    events_.reserve(kFirstRoom);
    movedBodies_.reserve(kFirstRoom);
    changes_.reserve(kFirstRoom);
    candidates_.reserve(kFirstRoom);
    blockers_.reserve(kFirstRoom);
    freeColliders_.reserve(kFirstRoom);
    freeBodies_.reserve(kFirstRoom);
}

void World::ReleaseRoom() {
    if (!empty()) return;
    World fresh(settings_);
    // Handles to what was here must not come to name what comes next.
    fresh.generationFloor_ = generationFloor_;
    for (const ColliderRecord& c : colliders_)
        fresh.generationFloor_ = std::max(fresh.generationFloor_, c.generation);
    for (const BodyRecord& b : bodies_)
        fresh.generationFloor_ = std::max(fresh.generationFloor_, b.generation);
    std::copy(std::begin(blockMask_), std::end(blockMask_), std::begin(fresh.blockMask_));
    fresh.allLayersCollide_ = allLayersCollide_;
    fresh.layers_ = layers_;
    *this = std::move(fresh);
}

// --- colliders -----------------------------------------------------------

ColliderHandle World::AddCollider(const ColliderDesc& desc) {
    const std::uint32_t index = TakeSlot(colliders_, freeColliders_);
    ColliderRecord& rec = colliders_[index];
    const std::uint32_t generation = std::max(rec.generation, generationFloor_) + 1;
    rec = ColliderRecord{};
    rec.generation = generation;
    rec.alive = true;
    rec.shape = desc.shape;
    rec.bounds = desc.shape.Bounds();
    rec.layer = desc.layer & 31;
    rec.trigger = desc.isTrigger;
    rec.group = desc.group;
    rec.moving = desc.moving;
    if (desc.enabled) Insert(index);
    return {index, generation};
}

bool World::IsValid(ColliderHandle h) const {
    return h.index < colliders_.size() && colliders_[h.index].alive &&
           colliders_[h.index].generation == h.generation;
}

void World::RemoveCollider(ColliderHandle h, std::vector<ContactEvent>* exits) {
    if (!IsValid(h)) return;
    if (Rec(h).enabled) Withdraw(h.index, exits);
    Detach(h);
    Rec(h).alive = false;
    FreeSlot(freeColliders_, h.index);
}

void World::SetEnabled(ColliderHandle h, bool enabled, std::vector<ContactEvent>* exits) {
    if (!IsValid(h) || Rec(h).enabled == enabled) return;
    if (enabled)
        Insert(h.index);
    else
        Withdraw(h.index, exits);
}

void World::Insert(std::uint32_t index) {
    ColliderRecord& rec = colliders_[index];
    rec.enabled = true;
    broadphase_.Insert(index, rec.bounds);
    if (rec.trigger) AddTrigger(index);
    if (rec.body != kNoIndex) WakeIndex(rec.body);
}

void World::Withdraw(std::uint32_t index, std::vector<ContactEvent>* exits) {
    ColliderRecord& rec = colliders_[index];
    rec.enabled = false;
    broadphase_.Remove(index);
    if (rec.trigger) RemoveTrigger(index);
    changes_.clear();
    tracker_.Drop(index, &changes_);
    AppendExits(changes_, exits);
    // Bodies sleeping on it must notice that their support is gone.
    if (!rec.trigger && MotionOf(index) == Motion::Static) WakeAround(rec.bounds);
}

void World::AppendExits(const std::vector<PairChange>& changes, std::vector<ContactEvent>* out) const {
    if (!out) return;
    for (const PairChange& c : changes) out->push_back({ContactPhase::Exit, HandleOf(c.a), HandleOf(c.b)});
}

void World::SetShape(ColliderHandle h, const Shape& shape) {
    if (!IsValid(h)) return;
    ColliderRecord& rec = Rec(h);
    const Aabb before = rec.bounds;
    rec.shape = shape;
    rec.bounds = shape.Bounds();
    if (!rec.enabled) return;
    broadphase_.Move(h.index, rec.bounds, rec.body == kNoIndex);
    const Motion motion = MotionOf(h.index);
    if (motion == Motion::Dynamic) WakeIndex(rec.body);
    if (motion == Motion::Static && !rec.trigger) WakeAround(before.Merged(rec.bounds));
}

void World::SetTrigger(ColliderHandle h, bool trigger) {
    if (!IsValid(h) || Rec(h).trigger == trigger) return;
    ColliderRecord& rec = Rec(h);
    if (rec.enabled) {
        if (trigger)
            AddTrigger(h.index);
        else
            RemoveTrigger(h.index);
    }
    rec.trigger = trigger;
    if (!rec.enabled) return;
    const Motion motion = MotionOf(h.index);
    if (motion == Motion::Dynamic) WakeIndex(rec.body);
    if (motion == Motion::Static) WakeAround(rec.bounds);
}

void World::SetLayer(ColliderHandle h, int layer) {
    if (IsValid(h)) Rec(h).layer = layer & 31;
}
void World::SetGroup(ColliderHandle h, std::uint32_t group) {
    if (IsValid(h)) Rec(h).group = group;
}
void World::SetMoving(ColliderHandle h, bool moving) {
    if (IsValid(h)) Rec(h).moving = moving;
}

Motion World::MotionOf(std::uint32_t index) const {
    const ColliderRecord& rec = colliders_[index];
    if (rec.body != kNoIndex) return bodies_[rec.body].kinematic ? Motion::Kinematic : Motion::Dynamic;
    return rec.moving ? Motion::Kinematic : Motion::Static;
}

bool World::Touching(ColliderHandle a, ColliderHandle b) const {
    return IsValid(a) && IsValid(b) && tracker_.Touching(a.index, b.index);
}

void World::ForgetContact(ColliderHandle a, ColliderHandle b) {
    if (IsValid(a) && IsValid(b)) tracker_.Forget(a.index, b.index);
}

void World::AddTrigger(std::uint32_t index) {
    colliders_[index].triggerSlot = static_cast<std::uint32_t>(triggers_.size());
    triggers_.push_back(index);
}

void World::RemoveTrigger(std::uint32_t index) {
    const std::uint32_t slot = colliders_[index].triggerSlot;
    const std::uint32_t last = triggers_.back();
    triggers_[slot] = last;
    colliders_[last].triggerSlot = slot;
    triggers_.pop_back();
    colliders_[index].triggerSlot = kNoIndex;
}

void World::SetLayersCollide(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (collide) {
        blockMask_[a] |= LayerBit(b);
        blockMask_[b] |= LayerBit(a);
    } else {
        blockMask_[a] &= ~LayerBit(b);
        blockMask_[b] &= ~LayerBit(a);
    }
    allLayersCollide_ = std::all_of(std::begin(blockMask_), std::end(blockMask_),
                                    [](LayerMask m) { return m == kAllLayers; });
}

template <typename Keep>
void World::VisitBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly,
                          Keep keep) const {
    const ColliderRecord& me = colliders_[self];
    // While no two layers are set apart (the usual case) no layer is read.
    const LayerMask blocks = allLayersCollide_ ? kAllLayers : blockMask_[LayerOf(self)];
    broadphase_.Query(bounds, [&](std::uint32_t id, const Aabb& itemBounds) {
        if (id == self) return;
        const ColliderRecord& o = colliders_[id];
        if (!o.enabled || o.trigger) return;
        if (me.group != 0 && o.group == me.group) return;
        if (me.body != kNoIndex && o.body == me.body) return;
        if (staticAndKinematicOnly && MotionOf(id) == Motion::Dynamic) return;
        if (blocks != kAllLayers && !(blocks & LayerBit(LayerOf(id)))) return;
        keep(id, itemBounds);
    });
}

void World::GatherBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly,
                           std::vector<std::uint32_t>& out) const {
    out.clear();
    VisitBlockers(bounds, self, staticAndKinematicOnly,
                  [&](std::uint32_t id, const Aabb&) { out.push_back(id); });
    // Push-outs depend on their order: keep it independent of the grid's history.
    std::sort(out.begin(), out.end());
}

void World::GatherBlockers(const Aabb& bounds, std::uint32_t self, bool staticAndKinematicOnly,
                           std::vector<Blocker>& out) const {
    out.clear();
    VisitBlockers(bounds, self, staticAndKinematicOnly, [&](std::uint32_t id, const Aabb& itemBounds) {
        out.push_back({id, itemBounds});
    });
    std::sort(out.begin(), out.end(), [](const Blocker& a, const Blocker& b) { return a.id < b.id; });
}

namespace {
bool Inside(const Aabb& box, const Aabb& region) {
    return box.min.x >= region.min.x && box.min.y >= region.min.y && box.min.z >= region.min.z &&
           box.max.x <= region.max.x && box.max.y <= region.max.y && box.max.z <= region.max.z;
}
}  // namespace

void World::BlockersNear::Gather(const Aabb& region) {
    bounds_ = region;
    gathered_ = true;
    world_.GatherBlockers(region, self_, staticOnly_, region_);
}

const std::vector<std::uint32_t>& World::BlockersNear::Near(const Aabb& box) {
    if (!gathered_ || !Inside(box, bounds_)) Gather(box.Expanded(margin_));
    out_.clear();
    for (const Blocker& b : region_)
        if (b.bounds.Overlaps(box)) out_.push_back(b.id);
    return out_;
}

// --- bodies --------------------------------------------------------------

BodyHandle World::AddBody(const BodyDesc& desc) {
    const std::uint32_t index = TakeSlot(bodies_, freeBodies_);
    BodyRecord& b = bodies_[index];
    const std::uint32_t generation = std::max(b.generation, generationFloor_) + 1;
    std::vector<std::uint32_t> keep = std::move(b.colliders);
    b = BodyRecord{};
    b.colliders = std::move(keep);
    b.colliders.clear();
    b.generation = generation;
    b.alive = true;
    b.position = desc.position;
    b.velocity = desc.velocity;
    b.mass = std::max(desc.mass, kMinMass);
    b.kinematic = desc.isKinematic;
    b.useGravity = desc.useGravity;
    MarkAwake(index);
    return {index, generation};
}

bool World::IsValid(BodyHandle b) const {
    return b.index < bodies_.size() && bodies_[b.index].alive && bodies_[b.index].generation == b.generation;
}

void World::RemoveBody(BodyHandle h) {
    if (!IsValid(h)) return;
    BodyRecord& b = bodies_[h.index];
    for (std::uint32_t c : b.colliders) colliders_[c].body = kNoIndex;
    b.colliders.clear();
    b.alive = false;
    FreeSlot(freeBodies_, h.index);
}

void World::Attach(ColliderHandle c, BodyHandle b) {
    if (!IsValid(c) || !IsValid(b)) return;
    Detach(c);
    auto& list = bodies_[b.index].colliders;
    list.insert(std::upper_bound(list.begin(), list.end(), c.index), c.index);
    Rec(c).body = b.index;
    WakeIndex(b.index);
}

void World::Detach(ColliderHandle c) {
    if (!IsValid(c) || Rec(c).body == kNoIndex) return;
    BodyRecord& b = bodies_[Rec(c).body];
    std::erase(b.colliders, c.index);
    WakeIndex(Rec(c).body);
    Rec(c).body = kNoIndex;
}

void World::TranslateBody(BodyRecord& b, Vec3 delta) {
    b.position += delta;
    for (std::uint32_t c : b.colliders) {
        ColliderRecord& rec = colliders_[c];
        rec.shape.center += delta;
        rec.bounds.min += delta;
        rec.bounds.max += delta;
    }
}

void World::SetBodyPosition(BodyHandle h, Vec3 position) {
    if (!IsValid(h)) return;
    BodyRecord& b = bodies_[h.index];
    TranslateBody(b, position - b.position);
    b.position = position;  // exactly, not the sum
    for (std::uint32_t c : b.colliders)
        if (colliders_[c].enabled) broadphase_.Move(c, colliders_[c].bounds);
    WakeIndex(h.index);
}

void World::SetBodyVelocity(BodyHandle h, Vec3 velocity) {
    if (!IsValid(h)) return;
    bodies_[h.index].velocity = velocity;
    WakeIndex(h.index);
}

void World::SetBodyKinematic(BodyHandle h, bool kinematic) {
    if (!IsValid(h) || bodies_[h.index].kinematic == kinematic) return;
    bodies_[h.index].kinematic = kinematic;
    WakeIndex(h.index);
}

void World::SetBodyUseGravity(BodyHandle h, bool useGravity) {
    if (!IsValid(h)) return;
    bodies_[h.index].useGravity = useGravity;
    WakeIndex(h.index);
}

void World::SetBodyMass(BodyHandle h, float mass) {
    if (IsValid(h)) bodies_[h.index].mass = std::max(mass, kMinMass);
}

void World::WakeBody(BodyHandle h) {
    if (IsValid(h)) WakeIndex(h.index);
}

void World::WakeIndex(std::uint32_t body) {
    MarkAwake(body);
    bodies_[body].sleeping = false;
    bodies_[body].restSteps = 0;
}

void World::MarkAwake(std::uint32_t body) {
    if (body / 64 >= awake_.size()) awake_.resize(body / 64 + 1, 0);
    awake_[body / 64] |= std::uint64_t{1} << (body % 64);
}

void World::WakeAround(const Aabb& bounds) {
    const Aabb near = bounds.Expanded(0.05f);
    broadphase_.Query(near, [&](std::uint32_t id) {
        const ColliderRecord& o = colliders_[id];
        if (o.body != kNoIndex && bodies_[o.body].sleeping) WakeIndex(o.body);
    });
}

// --- stepping ------------------------------------------------------------

void World::Step(float dt) {
    events_.clear();
    movedBodies_.clear();
    StepBodies(dt);
    FindPairs();
}

void World::Settle(float dt, int maxSteps, std::vector<BodyHandle>& moved) {
    moved.clear();
    for (int step = 0; step < maxSteps; ++step) {
        movedBodies_.clear();
        StepBodies(dt);
        moved.insert(moved.end(), movedBodies_.begin(), movedBodies_.end());
        if (std::all_of(awake_.begin(), awake_.end(), [](std::uint64_t w) { return w == 0; })) break;
    }
    movedBodies_.clear();
    std::sort(moved.begin(), moved.end(),
              [](const BodyHandle& a, const BodyHandle& b) { return a.index < b.index; });
    moved.erase(std::unique(moved.begin(), moved.end(),
                            [](const BodyHandle& a, const BodyHandle& b) { return a.index == b.index; }),
                moved.end());
}

void World::StepBodies(float dt) {
    // Only bodies marked awake are looked at, lowest slot first; a mark that
    // no longer holds (asleep, kinematic, removed) is dropped on the way.
    for (std::size_t word = 0; word < awake_.size(); ++word) {
        for (std::uint64_t bits = awake_[word]; bits != 0; bits &= bits - 1) {
            const auto i =
                static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
            const BodyRecord& b = bodies_[i];
            if (b.alive && !b.kinematic && !b.sleeping) StepBody(i, dt);
            if (!b.alive || b.kinematic || b.sleeping) awake_[word] &= ~(std::uint64_t{1} << (i % 64));
        }
    }
}

void World::StepBody(std::uint32_t index, float dt) {
    BodyRecord& b = bodies_[index];
    const Vec3 start = b.position;
    if (b.useGravity) b.velocity += settings_.gravity * dt;
    TranslateBody(b, b.velocity * dt);
    bool restingOnStatic = true;
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool pushed = false;
        for (std::uint32_t c : b.colliders) {
            const ColliderRecord& rec = colliders_[c];
            if (!rec.enabled || rec.trigger) continue;  // triggers fall through the ground, as in engines
            GatherBlockers(rec.bounds, c, true, blockers_);
            for (std::uint32_t o : blockers_) {
                Contact contact;
                if (!Penetration(rec.shape, colliders_[o].shape, contact)) continue;
                TranslateBody(b, contact.normal * contact.depth);
                const float into = glm::dot(b.velocity, contact.normal);
                if (into < 0) b.velocity -= contact.normal * into;
                pushed = true;
                if (MotionOf(o) != Motion::Static) restingOnStatic = false;
            }
        }
        if (!pushed) break;
    }
    for (std::uint32_t c : b.colliders)
        if (colliders_[c].enabled) broadphase_.Move(c, colliders_[c].bounds);
    if (b.position != start) movedBodies_.push_back({index, b.generation});
    const bool still =
        glm::length2(b.velocity) < kRestSpeed2 && glm::length2(b.position - start) < kRestMove2;
    b.restSteps = still ? b.restSteps + 1 : 0;
    if (b.restSteps >= settings_.sleepSteps && restingOnStatic) {
        b.sleeping = true;
        b.velocity = Vec3{0, 0, 0};
        for (std::uint32_t c : b.colliders)
            if (colliders_[c].enabled) broadphase_.Settle(c, colliders_[c].bounds);
    }
}

void World::FindPairs() {
    tracker_.BeginStep();
    // In a big world the triggers' records, their cells and their entries are
    // asked for a few triggers ahead, so that their cache misses overlap; a
    // small one stays in the caches and would only pay for the hints.
    const std::size_t triggerCount = triggers_.size();
    const bool prefetch = colliders_.size() >= kPrefetchFrom;
    for (std::size_t k = 0; k < triggerCount; ++k) {
        if (prefetch) {
            if (k + 3 < triggerCount) __builtin_prefetch(&colliders_[triggers_[k + 3]].bounds);
            if (k + 2 < triggerCount) broadphase_.PrefetchCells(colliders_[triggers_[k + 2]].bounds);
            if (k + 1 < triggerCount) broadphase_.PrefetchEntries(colliders_[triggers_[k + 1]].bounds);
        }
        const std::uint32_t q = triggers_[k];
        const ColliderRecord& me = colliders_[q];
        auto consider = [&](std::uint32_t id) {
            const ColliderRecord& o = colliders_[id];
            if (!o.enabled || (o.trigger && id < q)) return;  // the lower trigger reports trigger pairs
            if (me.group != 0 && o.group == me.group) return;
            if (me.body != kNoIndex && o.body == me.body) return;
            if (!LayersCollide(me.layer, o.layer)) return;  // layers set apart meet neither way
            if (Overlaps(me.shape, o.shape)) tracker_.Add(q, id);
        };
        if (!prefetch) {
            broadphase_.Query(me.bounds, [&](std::uint32_t id) {
                if (id != q) consider(id);
            });
            continue;
        }
        // Candidates first, their records fetched while the grid is still
        // being read; then the filters and the exact test, in the same order.
        candidates_.clear();
        broadphase_.Query(me.bounds, [&](std::uint32_t id) {
            if (id == q) return;
            __builtin_prefetch(&colliders_[id]);
            candidates_.push_back(id);
        });
        for (const std::uint32_t id : candidates_) consider(id);
    }
    if (settings_.reportSolidContacts) {
        for (std::uint32_t q = 0; q < colliders_.size(); ++q) {
            const ColliderRecord& me = colliders_[q];
            if (!me.alive || !me.enabled || me.trigger || MotionOf(q) == Motion::Static) continue;
            broadphase_.Query(me.bounds, [&](std::uint32_t id) {
                const ColliderRecord& o = colliders_[id];
                if (id == q || !o.enabled || o.trigger) return;
                if (MotionOf(id) != Motion::Static && id < q) return;  // the lower mover reports it
                if (me.group != 0 && o.group == me.group) return;
                if (me.body != kNoIndex && o.body == me.body) return;
                if (!LayersCollide(me.layer, o.layer)) return;
                if (Overlaps(me.shape, o.shape)) tracker_.Add(q, id);
            });
        }
    }
    changes_.clear();
    tracker_.EndStep(changes_);
    for (const PairChange& c : changes_) events_.push_back({c.phase, HandleOf(c.a), HandleOf(c.b)});
}

}  // namespace physics

}  // namespace platform
