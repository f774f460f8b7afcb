// The engine's frame loop and the owner of every scene object.
//
// One frame (Engine::Frame):
//   1. time advances (game time by delta x time scale)
//   2. input hooks (window or scripted driver)
//   3. Start of components enabled since the last frame
//   4. physics steps: 50 Hz of game time through an accumulator; each step runs
//      FixedUpdate, then the physics hooks (which deliver trigger contacts)
//   5. Update
//   6. timed sequences and delayed calls
//   7. LateUpdate
//   8. render hooks
//   9. end of frame: due delayed destructions, destruction, then a requested
//      scene load
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Routine.h"

namespace platform {

class GameObject;
class Component;
using RoutineId = std::uint64_t;

class Engine {
public:
    static Engine& Get();

    // Runs one frame of realDelta seconds of real time.
    void Frame(float realDelta);

    // Every live object, in creation order (destroyed ones leave at frame end).
    const std::vector<GameObject*>& objects() const;
    // The same with null entries where objects were freed since the list was
    // last closed up: for the scene-wide searches that run every frame.
    const std::vector<GameObject*>& objectsWithGaps() const { return order_; }

    // App pause and resume (window focus, or a test).
    void SetApplicationPaused(bool paused);

    // Destroys every object now and resets time and hooks' state: for tests and
    // for the end of the program.
    void Shutdown();

    // Hooks for the platform back ends.
    CallbackList<> inputHooks;         // start of frame
    CallbackList<float> physicsHooks;  // inside each physics step, after FixedUpdate
    CallbackList<> renderHooks;        // after LateUpdate
    CallbackList<> endOfFrameHooks;    // after destruction and scene loads
    CallbackList<bool> pauseHooks;     // app pause (true) and resume (false)
    // Every object of the scene is gone (a scene's objects destroyed before the
    // next is built, or Shutdown): where systems give back the room they kept
    // for the objects, so that the next scene does not start on the last one's.
    CallbackList<> sceneClearedHooks;

    // While a scope is open, Awake and OnEnable of new components wait until
    // the outermost scope closes (used to build templates and scenes).
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        std::size_t first_;  // this scope's first entry in the deferred list
    };

    long long fixedStepCount() const { return fixedSteps_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    struct Entry {
        std::uint32_t slot, generation;
    };
    struct RoutineEntry {
        RoutineId id;
        Entry owner;
        routine_detail::Handle handle;
        double wakeAt;             // game time before which it is surely still waiting
        TimerStep step = nullptr;  // set instead of handle for a timed call
        int stage = 0;
    };
    struct DelayedDestroy {
        double at;
        Entry target;
    };

    Engine() = default;
    void Register(GameObject* go);
    void ComponentAdded(Component* c);
    void Activate(Component* c);    // Awake (once) and OnEnable as due
    void Deactivate(Component* c);  // OnDisable as due
    void QueueStart(Component* c);
    void RunStarts();
    void RunFixedStep();
    template <typename Fn>
    void RunList(std::vector<Entry>& list, std::uint8_t flag, Fn call);
    void RunRoutines();
    void StopRoutinesOf(const Component* owner);
    // A component is being switched off or destroyed: if it owns sequences,
    // the next pass looks at every sequence's owner.
    void OwnerMayStop(const Component* c);
    void DestroyRoutine(routine_detail::Handle h);
    void RequestDestroy(class Object* target, float delay);
    void ProcessDestroys();
    void DestroyNow(GameObject* go, bool parentGoing);
    void FreeGraveyard();
    void DestroyComponentNow(Component* c);
    void DestroyScene();  // every object not marked to survive loads
    RoutineId AddRoutine(Component* owner, Routine r);
    RoutineId AddTimer(Component* owner, float delay, TimerStep step, int stage);
    void RemoveRoutine(RoutineId id);

    // Owns the objects. Freeing one leaves a null entry, found by the
    // object's creation number in orderSerials_ (the same order), so a frame
    // that destroys a few of 20 000 objects reads none of the others; the
    // list closes up when half of it is gaps, or when objects() is asked for.
    mutable std::vector<GameObject*> order_;
    mutable std::vector<std::uint64_t> orderSerials_;
    mutable std::size_t gaps_ = 0;
    std::uint64_t nextSerial_ = 0;
    void CloseGaps() const;
    std::vector<GameObject*> graveyard_;
    std::vector<Entry> pendingStart_, update_, lateUpdate_, fixedUpdate_;
    std::vector<RoutineEntry> routines_;
    std::vector<Entry> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Component*> deferred_;
    int constructionDepth_ = 0;
    RoutineId nextRoutineId_ = 1;
    double accumulator_ = 0;
    long long fixedSteps_ = 0;
    bool destroysPending_ = false;
    bool ownersMayHaveStopped_ = false;
    bool routinesStopped_ = false;  // entries wait to be erased
};

}  // namespace platform
