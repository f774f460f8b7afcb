// A component: behaviour or data attached to a GameObject. Override only the
// hooks you need; the engine calls them at the moments documented in
// docs/ARCHITECTURE.md (frame order). Hooks that a component does not
// override cost one call, after which the engine stops calling them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineFwd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {

using RoutineId = std::uint64_t;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return objectTransform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Behaviour switch. Turning it off calls OnDisable and stops the component's
    // timed sequences; a component turned off in Awake never starts.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabled_ && objectActive_ && !destroyRequested(); }

    // Defined in GameObject.h: calling them takes that header.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Timed sequences owned by this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // A timed call (see TimerStep) first due `delay` game seconds from now.
    RoutineId StartTimer(float delay, TimerStep step, int stage = 0);
    // Delayed and repeating calls in game time; cancelled like routines.
    RoutineId Invoke(std::function<void()> fn, float delay);
    RoutineId InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke(RoutineId id) { StopRoutine(id); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { missing_ |= kUpdate; }
    virtual void LateUpdate() { missing_ |= kLateUpdate; }
    virtual void FixedUpdate() { missing_ |= kFixedUpdate; }
    virtual void OnTriggerEnter(Collider&) { missing_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { missing_ |= kTriggerStay; }
    virtual void OnTriggerExit(Collider&) { missing_ |= kTriggerExit; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    // Named messages sent to a whole object ("YouAreEaten").
    virtual void OnMessage(std::string_view) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class PhysicsDispatch;  // delivers trigger contacts
    friend class TransformChanges;
    enum : std::uint8_t {
        kUpdate = 1,
        kLateUpdate = 2,
        kFixedUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
    };

    GameObject* gameObject_ = nullptr;
    // Copies of the object's transform and activity in the hierarchy, kept by
    // GameObject: the per-frame passes ask every component for them, and
    // reading them here spares a visit to the object.
    Transform* objectTransform_ = nullptr;
    bool objectActive_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    std::uint8_t missing_ = 0;
    // Entries it owns in the engine's list of timed sequences: most objects
    // own none, and destroying them then skips the list.
    int routines_ = 0;
    // Its watch on TransformChanges: the transform, the next watcher of the
    // same transform, its channel and its place on that channel's list.
    Transform* watching_ = nullptr;
    Component* nextWatcher_ = nullptr;
    std::uint32_t changeSlot_ = 0;
    std::int8_t changeChannel_ = -1;
    bool changeListed_ = false;
};

}  // namespace platform
