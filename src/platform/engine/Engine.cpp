#include "platform/engine/Engine.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
template <typename T>
T* Resolve(std::uint32_t slot, std::uint32_t generation) {
    return static_cast<T*>(Object::Resolve(slot, generation));
}
// Engines cap one frame's game time so that a stall does not turn into a burst
// of hundreds of physics steps.
constexpr double kMaxGameDeltaPerFrame = 1.0 / 3.0;

#if defined(__GLIBC__)
// A scene's big arrays (a stress map's collider records, the grid's entries)
// are mapped apart from the heap, so that freeing them gives the memory back.
// glibc would otherwise raise its threshold to the size of the first such
// block freed, and the next scene's arrays would be cut out of a heap still
// holding the last one's small blocks: a second load of a 20 000-prop map
// then peaked 8 % above the first.
[[maybe_unused]] const bool kBigBlocksApart = mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
#endif
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::ConstructionScope::ConstructionScope() : first_(Get().deferred_.size()) {
    ++Get().constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
    Engine& e = Get();
    if (--e.constructionDepth_ > 0) return;
    // Wake this scope's components in creation order. An Awake that builds
    // more objects (a controller spawning the player) opens a scope of its own,
    // whose components wake before the rest of this list, as with a call.
    for (std::size_t i = first_; i < e.deferred_.size(); ++i) {
        Component* c = e.deferred_[i];
        if (!c) continue;
        e.deferred_[i] = nullptr;
        if (c->gameObject()->activeInHierarchy()) e.Activate(c);
    }
    e.deferred_.resize(first_);
}

void Engine::Register(GameObject* go) {
    go->serial_ = nextSerial_++;
    order_.push_back(go);
    orderSerials_.push_back(go->serial_);
    GameObject::StructureChanged();
}

void Engine::ComponentAdded(Component* c) {
    if (constructionDepth_ > 0) {
        deferred_.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void Engine::Activate(Component* c) {
    if (c->destroyRequested() || !c->gameObject()->activeInHierarchy()) return;
    if (!c->awoken_) {
        if (constructionDepth_ > 0) return;  // woken when the scope closes
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched the component or its object off.
        if (!c->gameObject()->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
        if (!c->started_) QueueStart(c);
    }
}

void Engine::Deactivate(Component* c) {
    OwnerMayStop(c);
    if (!c->onEnableCalled_) return;
    c->onEnableCalled_ = false;
    StopRoutinesOf(c);
    c->OnDisable();
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back({c->slot(), c->generation()});
}

void Engine::RunStarts() {
    // Start of a component created during another's Start runs in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        const Entry e = pendingStart_[i];
        Component* c = Resolve<Component>(e.slot, e.generation);
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        const Entry entry{c->slot(), c->generation()};
        update_.push_back(entry);
        lateUpdate_.push_back(entry);
        fixedUpdate_.push_back(entry);
        c->Start();
    }
    pendingStart_.clear();
}

template <typename Fn>
void Engine::RunList(std::vector<Entry>& list, std::uint8_t flag, Fn call) {
    const std::size_t n = list.size();
    bool dead = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = Resolve<Component>(list[i].slot, list[i].generation);
        if (!c || (c->missing_ & flag)) {
            dead = true;
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        call(c);
        if (c->missing_ & flag) dead = true;
    }
    if (dead) {
        std::erase_if(list, [flag](const Entry& e) {
            Component* c = Resolve<Component>(e.slot, e.generation);
            return !c || (c->missing_ & flag);
        });
    }
}

void Engine::RunFixedStep() {
    Time::inFixedStep_ = true;
    Time::fixedTime_ += Time::fixedDeltaTime_;
    ++fixedSteps_;
    RunList(fixedUpdate_, Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    physicsHooks.Raise(Time::fixedDeltaTime_);
    Time::inFixedStep_ = false;
}

void Engine::Frame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = realDelta;
    Time::unscaledTime_ += realDelta;
    const double gameDelta = std::min<double>(realDelta, kMaxGameDeltaPerFrame) * Time::timeScale_;
    Time::deltaTime_ = static_cast<float>(gameDelta);
    Time::time_ += gameDelta;

    inputHooks.Raise();
    RunStarts();

    accumulator_ += gameDelta;
    // A tiny tolerance so that 0.04 of game time is exactly two steps.
    while (accumulator_ + 1e-9 >= Time::fixedDeltaTime_) {
        accumulator_ -= Time::fixedDeltaTime_;
        RunFixedStep();
    }
    if (accumulator_ < 0) accumulator_ = 0;

    RunList(update_, Component::kUpdate, [](Component* c) { c->Update(); });
    RunRoutines();
    RunList(lateUpdate_, Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    renderHooks.Raise();

    ProcessDestroys();
    SceneManager::ApplyPendingLoad();
    endOfFrameHooks.Raise();
}

// --- timed sequences -------------------------------------------------------

RoutineId Engine::AddRoutine(Component* owner, Routine r) {
    routine_detail::Handle h = r.release();
    if (!h) return 0;
    const RoutineId id = nextRoutineId_++;
    // Runs at once up to its first wait, like a call.
    if (!routine_detail::Advance(h)) {
        DestroyRoutine(h);
        return id;
    }
    routines_.push_back({id, {owner->slot(), owner->generation()}, h, routine_detail::GameTimeWake(h)});
    ++owner->routines_;
    return id;
}

RoutineId Engine::AddTimer(Component* owner, float delay, TimerStep step, int stage) {
    const RoutineId id = nextRoutineId_++;
    routines_.push_back({id, {owner->slot(), owner->generation()}, {}, Time::time() + delay, step, stage});
    ++owner->routines_;
    return id;
}

void Engine::DestroyRoutine(routine_detail::Handle h) {
    if (!h) return;
    if (auto child = h.promise().child) DestroyRoutine(child);
    h.destroy();
}

void Engine::RemoveRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && (r.handle || r.step)) {
            // The handle may be running right now (a sequence stopping itself):
            // it is destroyed by RunRoutines once it suspends.
            r.id = 0;
            routinesStopped_ = true;
        }
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (owner->routines_ == 0) return;
    for (auto& r : routines_)
        if (r.owner.slot == owner->slot() && r.owner.generation == owner->generation()) r.id = 0;
    routinesStopped_ = true;
}

void Engine::OwnerMayStop(const Component* c) {
    if (c->routines_ > 0) ownersMayHaveStopped_ = true;
}

void Engine::RunRoutines() {
    // Most sequences sleep on game time for many frames. One whose owner has
    // not been switched off or destroyed since it was last looked at, and
    // whose wake-up time is still ahead, is passed over without touching its
    // owner or its frame; once an owner may have stopped (here or before),
    // every entry from then on is looked at in full, as always.
    const bool checkAll = ownersMayHaveStopped_;
    ownersMayHaveStopped_ = false;
    const double now = Time::time();
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.id == 0 || (!r.handle && !r.step)) continue;
        if (r.wakeAt > now && !checkAll && !ownersMayHaveStopped_) continue;
        Component* owner = Resolve<Component>(r.owner.slot, r.owner.generation);
        if (!owner || !owner->isActiveAndEnabled()) {
            r.id = 0;
            routinesStopped_ = true;
            continue;
        }
        if (r.step) {
            if (r.wakeAt > now) continue;
            int stage = r.stage;
            const float next = r.step(*owner, stage);
            RoutineEntry& again = routines_[i];
            again.stage = stage;
            if (next >= 0) {
                again.wakeAt = now + next;
            } else {
                again.id = 0;
                routinesStopped_ = true;
            }
            continue;
        }
        if (!routine_detail::Ready(r.handle)) continue;
        const routine_detail::Handle h = r.handle;
        const bool running = routine_detail::Advance(h);
        // routines_ may have grown (a sequence started another): re-index.
        RoutineEntry& again = routines_[i];
        if (running) {
            again.wakeAt = routine_detail::GameTimeWake(h);
        } else {
            again.id = 0;
            routinesStopped_ = true;
        }
    }
    if (!routinesStopped_) return;
    routinesStopped_ = false;
    std::erase_if(routines_, [this](RoutineEntry& r) {
        if (r.id != 0) return false;
        if (Component* owner = Resolve<Component>(r.owner.slot, r.owner.generation)) --owner->routines_;
        DestroyRoutine(r.handle);
        r.handle = {};
        return true;
    });
}

// --- destruction -----------------------------------------------------------

void Engine::RequestDestroy(Object* target, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({Time::time() + delay, {target->slot(), target->generation()}});
        return;
    }
    if (target->destroyRequested_) return;
    target->destroyRequested_ = true;
    if (auto* c = dynamic_cast<Component*>(target)) OwnerMayStop(c);
    GameObject::StructureChanged();
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // The whole subtree goes. Nothing here calls out, so one buffer serves
        // every request and a destruction allocates nothing for it.
        static std::vector<Transform*> stack;
        stack.assign(1, go->transform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->destroyRequested_ = true;
            for (auto& c : t->gameObject()->components_) {
                c->destroyRequested_ = true;
                OwnerMayStop(c.get());
            }
            for (Transform* child : t->children()) stack.push_back(child);
        }
    }
    destroyQueue_.push_back({target->slot(), target->generation()});
}

void Engine::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        const double now = Time::time();
        static std::vector<Entry> due;  // RequestDestroy below never comes back here
        due.clear();
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (d.at > now) return false;
            due.push_back(d.target);
            return true;
        });
        for (const Entry& e : due)
            if (Object* o = Object::Resolve(e.slot, e.generation)) RequestDestroy(o, 0);
    }
    // OnDestroy may destroy more: loop until the queue stays empty.
    // The queues' buffers are kept for the next time; an OnDestroy that loads
    // a scene comes back in here, so each call takes its own from the spares.
    static std::vector<std::vector<Entry>> spares;
    while (!destroyQueue_.empty()) {
        std::vector<Entry> queue;
        if (!spares.empty()) {
            queue = std::move(spares.back());
            spares.pop_back();
        }
        queue.clear();
        queue.swap(destroyQueue_);
        for (const Entry& e : queue) {
            Object* o = Object::Resolve(e.slot, e.generation);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go, false);
            else
                DestroyComponentNow(static_cast<Component*>(o));
        }
        spares.push_back(std::move(queue));
    }
    FreeGraveyard();
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (c == go->transform()) return;  // a transform goes with its object
    Deactivate(c);
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        GameObject::CountClass(c, -1, go->activeInHierarchy());
        list.erase(it);
    }
    GameObject::StructureChanged();
}

void Engine::DestroyNow(GameObject* go, bool parentGoing) {
    if (go->freed_) return;
    // Children first so that every OnDestroy still sees a whole parent chain.
    for (Transform* child : std::vector<Transform*>(go->transform()->children()))
        DestroyNow(child->gameObject(), true);
    for (auto& c : go->components_) {
        Deactivate(c.get());
        StopRoutinesOf(c.get());
    }
    for (auto& c : go->components_)
        if (c->awoken_) c->OnDestroy();
    // A parent that goes too keeps its child list until it is freed itself.
    if (Transform* p = go->transform()->parent(); p && !parentGoing) {
        std::erase(p->children_, go->transform());
        if (p->childWatcher_) p->childWatcher_->ChildRemoved(*go->transform());
    }
    for (auto& c : deferred_)
        if (c && c->gameObject() == go) c = nullptr;
    go->freed_ = true;
    graveyard_.push_back(go);
}

void Engine::FreeGraveyard() {
    if (graveyard_.empty()) return;
    GameObject::StructureChanged();
    for (GameObject* go : graveyard_) {
        const auto at = std::lower_bound(orderSerials_.begin(), orderSerials_.end(), go->serial_);
        order_[static_cast<std::size_t>(at - orderSerials_.begin())] = nullptr;
        ++gaps_;
        for (const auto& c : go->components_) GameObject::CountClass(c.get(), -1, go->activeInHierarchy_);
        go->components_.clear();
        delete go;
    }
    graveyard_.clear();
    if (gaps_ >= 64 && gaps_ * 2 >= order_.size()) CloseGaps();
}

const std::vector<GameObject*>& Engine::objects() const {
    if (gaps_ > 0) CloseGaps();
    return order_;
}

void Engine::CloseGaps() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (!order_[i]) continue;
        order_[kept] = order_[i];
        orderSerials_[kept] = orderSerials_[i];
        ++kept;
    }
    order_.resize(kept);
    orderSerials_.resize(kept);
    gaps_ = 0;
}

void Engine::DestroyScene() {
    std::vector<GameObject*> roots;
    for (GameObject* go : objects())
        if (!go->transform()->parent() && !go->persistent_) roots.push_back(go);
    for (GameObject* go : roots) RequestDestroy(go, 0);
    ProcessDestroys();
    sceneClearedHooks.Raise();
}

void Engine::SetApplicationPaused(bool paused) {
    for (GameObject* go : std::vector<GameObject*>(objects())) {
        Ref<GameObject> ref(go);
        if (!ref || !go->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->isActiveAndEnabled() && c->awoken_) c->OnApplicationPause(paused);
        }
    }
    pauseHooks.Raise(paused);
}

void Engine::Shutdown() {
    for (GameObject* go : std::vector<GameObject*>(objects()))
        if (!go->transform()->parent()) RequestDestroy(go, 0);
    ProcessDestroys();
    for (auto& r : routines_) DestroyRoutine(r.handle);
    routines_.clear();
    pendingStart_.clear();
    update_.clear();
    lateUpdate_.clear();
    fixedUpdate_.clear();
    delayedDestroys_.clear();
    deferred_.clear();
    accumulator_ = 0;
    fixedSteps_ = 0;
    Time::time_ = Time::fixedTime_ = Time::unscaledTime_ = 0;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    SceneManager::Reset();
    sceneClearedHooks.Raise();
}

}  // namespace platform
