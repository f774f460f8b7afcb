#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TransformChanges.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsDispatch.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

bool Gone(const Collider* c) { return c->destroyRequested() || c->gameObject()->destroyRequested(); }

// Colliders of one body or character never touch each other; neither do the
// colliders of one plain object. The group is the owning object's slot + 1.
std::uint32_t GroupOf(const Collider* c) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (go->GetComponent<Rigidbody>() || go->GetComponent<CharacterController>()) return go->slot() + 1;
    }
    return c->gameObject()->slot() + 1;
}

// Layers live on the scene objects: the world reads them there, so a layer
// set a moment ago already counts and nothing is copied each step.
int LiveLayer(const void* context, std::uint32_t index) {
    const Collider* c = static_cast<const PhysicsSystem*>(context)->ColliderAt(index);
    return c ? c->gameObject()->layer() : 0;
}

}  // namespace

Rigidbody* PhysicsSystem::BodyFor(const Collider* c) {
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb->body_.valid() ? rb : nullptr;
    return nullptr;
}

PhysicsSystem::PhysicsSystem() : changes_(TransformChanges::Open()), loneChanges_(TransformChanges::Open()) {
    world_.SetLayerLookup({&LiveLayer, this});
    constexpr std::size_t kFirstRoom = 1024;
    exits_.reserve(kFirstRoom);
    movedSlots_.reserve(kFirstRoom);
}

PhysicsSystem& PhysicsSystem::Get() {
    // Never destroyed: components may still leave it while the program ends.
    static PhysicsSystem* system = new PhysicsSystem();
    return *system;
}

PhysicsSystem& PhysicsSystem::Install() {
    PhysicsSystem& system = Get();
    const auto hook = Delegate<float>::Bind<&PhysicsSystem::Step>(&system);
    if (!Engine::Get().physicsHooks.Contains(hook)) Engine::Get().physicsHooks.Add(hook);
    const auto settle = Delegate<>::Bind<&PhysicsSystem::Settle>(&system);
    if (!SceneManager::sceneBuilt.Contains(settle)) SceneManager::sceneBuilt.Add(settle);
    const auto release = Delegate<>::Bind<&PhysicsSystem::ReleaseRoom>(&system);
    if (!Engine::Get().sceneClearedHooks.Contains(release)) Engine::Get().sceneClearedHooks.Add(release);
    return system;
}

Collider* PhysicsSystem::ColliderOf(physics::ColliderHandle h) const {
    if (!world_.IsValid(h) || h.index >= byIndex_.size()) return nullptr;
    return byIndex_[h.index];
}

// --- registration ----------------------------------------------------------

void PhysicsSystem::Register(Collider* c) {
    if (c->handle_.valid()) return;
    physics::ColliderDesc desc;
    desc.shape = c->WorldShape();
    desc.layer = c->gameObject()->layer();
    desc.isTrigger = c->isTrigger_ && !c->alwaysSolid_;
    desc.group = GroupOf(c);
    desc.moving = c->alwaysSolid_;  // characters move by script
    c->handle_ = world_.AddCollider(desc);
    if (c->handle_.index >= byIndex_.size()) byIndex_.resize(c->handle_.index + 1, nullptr);
    byIndex_[c->handle_.index] = c;
    c->listSlot_ = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({c->transform(), c->transform()->WorldStamp(), c});
    c->syncedParent_ = c->transform()->parent();
    TransformChanges::Watch(c, changes_);
    if (Rigidbody* rb = BodyFor(c)) AttachTo(c, rb);
}

void PhysicsSystem::Unregister(Collider* c, bool deliverExits) {
    if (!c->handle_.valid()) return;
    TransformChanges::Unwatch(c);
    DetachFromBody(c);
    const std::size_t from = exits_.size();
    world_.RemoveCollider(c->handle_, deliverExits ? &exits_ : nullptr);
    byIndex_[c->handle_.index] = nullptr;
    const std::uint32_t slot = c->listSlot_;
    entries_[slot] = entries_.back();
    entries_[slot].collider->listSlot_ = slot;
    entries_.pop_back();
    c->listSlot_ = physics::kNoIndex;
    c->handle_ = {};
    DeliverExits(c, from);
}

void PhysicsSystem::Register(Rigidbody* rb) {
    if (rb->body_.valid()) return;
    physics::BodyDesc desc;
    desc.position = rb->transform()->position();
    desc.velocity = rb->velocity_;
    desc.mass = rb->mass_;
    desc.isKinematic = rb->isKinematic_;
    desc.useGravity = rb->useGravity_;
    rb->body_ = world_.AddBody(desc);
    if (rb->body_.index >= bodyByIndex_.size()) bodyByIndex_.resize(rb->body_.index + 1, nullptr);
    bodyByIndex_[rb->body_.index] = rb;
    rb->syncedStamp_ = rb->transform()->WorldStamp();
    TransformChanges::Watch(rb, loneChanges_);
    // Colliders that registered before their rigidbody join it now.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>())
        if (c->handle_.valid()) Reattach(c);
}

void PhysicsSystem::ReleaseRoom() {
    // A stress map's colliders and grid are a few megabytes: kept, the next
    // scene would be built beside them (and the grid grow around its old runs).
    if (!entries_.empty() || !world_.empty() || !exits_.empty()) return;
    world_.ReleaseRoom();
    byIndex_ = {};
    entries_ = {};
    bodyByIndex_ = {};
    moved_ = {};
    movedLone_ = {};
    settled_ = {};
}

void PhysicsSystem::Unregister(Rigidbody* rb) {
    if (!rb->body_.valid()) return;
    rb->velocity_ = world_.body(rb->body_).velocity;
    world_.RemoveBody(rb->body_);
    bodyByIndex_[rb->body_.index] = nullptr;
    rb->body_ = {};
    TransformChanges::Unwatch(rb);
    const std::vector<Collider*> riders = rb->colliders_;
    for (Collider* c : riders) Reattach(c);
}

void PhysicsSystem::AttachTo(Collider* c, Rigidbody* rb) {
    world_.Attach(c->handle_, rb->body_);
    if (rb->colliders_.empty()) TransformChanges::Unwatch(rb);
    rb->colliders_.push_back(c);
    c->rigidbody_ = rb;
}

void PhysicsSystem::DetachFromBody(Collider* c) {
    Rigidbody* rb = c->rigidbody_.get();
    c->rigidbody_ = nullptr;
    if (!rb) return;
    world_.Detach(c->handle_);
    std::erase(rb->colliders_, c);
    if (rb->colliders_.empty() && rb->body_.valid()) TransformChanges::Watch(rb, loneChanges_);
}

void PhysicsSystem::Reattach(Collider* c) {
    Rigidbody* now = BodyFor(c);
    if (now != c->rigidbody_.get()) {
        DetachFromBody(c);
        if (now) AttachTo(c, now);
    }
    world_.SetGroup(c->handle_, GroupOf(c));
}

// --- keeping the world in step with the scene ------------------------------

void PhysicsSystem::Resync(Collider* c) {
    world_.SetShape(c->handle_, c->WorldShape());
    entries_[c->listSlot_].stamp = c->transform()->WorldStamp();
}

void PhysicsSystem::SyncOne(Collider* c) {
    if (!c->handle_.valid()) return;
    const std::uint64_t stamp = c->transform()->WorldStamp();
    if (stamp != entries_[c->listSlot_].stamp) SyncChanged(c, stamp);
}

void PhysicsSystem::SyncBody(Rigidbody* rb) {
    const std::uint64_t stamp = rb->transform()->WorldStamp();
    if (stamp == rb->syncedStamp_) return;
    rb->syncedStamp_ = stamp;
    world_.SetBodyPosition(rb->body_, rb->transform()->position());
}

void PhysicsSystem::SyncChanged(Collider* c, std::uint64_t stamp) {
    entries_[c->listSlot_].stamp = stamp;
    // A new parent may bring it into (or out of) a body or a character.
    if (c->transform()->parent() != c->syncedParent_) {
        c->syncedParent_ = c->transform()->parent();
        Reattach(c);
    }
    // A script that moved a body moved its colliders' transforms with it:
    // the body's position comes first, then the collider's exact shape.
    if (Rigidbody* rb = c->rigidbody_.get()) SyncBody(rb);
    world_.SetShape(c->handle_, c->WorldShape());
}

void PhysicsSystem::SyncTransforms() {
    // Bodies without colliders are independent of each other and of every
    // collider, so the order of their list does not matter.
    TransformChanges::Take(loneChanges_, movedLone_);
    for (Component* m : movedLone_) {
        auto* rb = static_cast<Rigidbody*>(m);
        if (rb->body_.valid() && rb->colliders_.empty()) SyncBody(rb);
    }
    // Only colliders whose transform (or a parent) changed are looked at, in
    // the order of the list of all colliders, as a full scan would meet them.
    TransformChanges::Take(changes_, moved_);
    movedSlots_.clear();
    for (Component* m : moved_) {
        const auto* c = static_cast<const Collider*>(m);
        if (c->handle_.valid()) movedSlots_.push_back(c->listSlot_);
    }
    std::sort(movedSlots_.begin(), movedSlots_.end());
    for (const std::uint32_t i : movedSlots_) {
        const std::uint64_t stamp = entries_[i].transform->WorldStamp();
        if (stamp != entries_[i].stamp) SyncChanged(entries_[i].collider, stamp);
    }
}

void PhysicsSystem::Step(float dt) {
    SyncTransforms();
    world_.Step(dt);
    WriteBackBodies();
    // By index: hooks may remove colliders (which only appends to exits_) but
    // never step the world, so the event list stays as it is.
    const std::vector<physics::ContactEvent>& events = world_.events();
    for (std::size_t i = 0; i < events.size(); ++i) Deliver(events[i]);
}

// A body awake at the start of play would step on about the first ten steps
// of the match before it sleeps (a few hundred for a whole stack): 60 is far
// more than props on the ground need, and bounds the cost of a body that
// cannot sleep (one resting on a character).
constexpr int kSettleSteps = 60;

void PhysicsSystem::Settle() {
    SyncTransforms();
    world_.Settle(Time::fixedDeltaTime(), kSettleSteps, settled_);
    WriteBack(settled_);
}

void PhysicsSystem::WriteBackBodies() { WriteBack(world_.movedBodies()); }

void PhysicsSystem::WriteBack(const std::vector<physics::BodyHandle>& bodies) {
    for (const physics::BodyHandle b : bodies) {
        Rigidbody* rb = bodyByIndex_[b.index];
        if (!rb) continue;
        rb->transform()->setPosition(world_.body(b).position);
        // The world put it there: not a change to copy back next step.
        rb->syncedStamp_ = rb->transform()->WorldStamp();
        for (Collider* c : rb->colliders_) entries_[c->listSlot_].stamp = c->transform()->WorldStamp();
    }
}

Vec3 PhysicsSystem::MoveCharacter(CharacterController* cc, Vec3 motion, const physics::MoveSettings& settings,
                                  std::uint8_t& flags) {
    if (!cc->handle_.valid()) return Vec3{0, 0, 0};
    SyncOne(cc);
    const physics::MoveResult r = physics::CharacterMover::Move(world_, cc->handle_, motion, settings);
    flags = r.flags;
    Transform* t = cc->transform();
    t->setPosition(t->position() + r.moved);
    entries_[cc->listSlot_].stamp = t->WorldStamp();
    return r.moved;
}

// --- delivering contacts ---------------------------------------------------

void PhysicsSystem::DeliverSide(Collider* self, Collider* other, physics::ContactPhase phase) {
    GameObject* go = self->gameObject();
    if (go->destroyRequested()) return;
    PhysicsDispatch::ToObject(go, phase, *other);
    Rigidbody* rb = self->attachedRigidbody();
    if (rb && rb->gameObject() != go && !rb->gameObject()->destroyRequested())
        PhysicsDispatch::ToObject(rb->gameObject(), phase, *other);
}

void PhysicsSystem::Deliver(const physics::ContactEvent& e) {
    // Either side may have been disabled or destroyed by earlier hooks.
    Collider* a = ColliderOf(e.a);
    Collider* b = ColliderOf(e.b);
    if (!a || !b) return;
    if (e.phase != physics::ContactPhase::Exit && (Gone(a) || Gone(b))) {
        // Never announced, so it must not end with an Exit either.
        if (e.phase == physics::ContactPhase::Enter) world_.ForgetContact(e.a, e.b);
        return;
    }
    DeliverSide(a, b, e.phase);
    if (ColliderOf(e.a) != a || ColliderOf(e.b) != b) return;
    if (e.phase != physics::ContactPhase::Exit && (Gone(a) || Gone(b))) return;
    DeliverSide(b, a, e.phase);
}

void PhysicsSystem::DeliverExits(Collider* leaving, std::size_t from) {
    const std::size_t to = exits_.size();
    for (std::size_t i = from; i < to; ++i) {
        const physics::ContactEvent e = exits_[i];
        // The leaving collider is out of the world already, so only its
        // partner still resolves (unless an earlier hook removed that too).
        Collider* other = ColliderOf(e.a);
        if (!other) other = ColliderOf(e.b);
        if (!other) continue;
        DeliverSide(leaving, other, physics::ContactPhase::Exit);
        DeliverSide(other, leaving, physics::ContactPhase::Exit);
    }
    exits_.resize(from);
}

}  // namespace platform
