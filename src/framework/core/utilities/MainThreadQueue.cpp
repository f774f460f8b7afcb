#include "framework/core/utilities/MainThreadQueue.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAppPauseEventArgs.h"
#include "framework/core/events/OnSceneChangedEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

namespace {
using Events::EventSystem;
using Events::HalvornEvent;

// The queue itself lives outside the component: a worker thread must never
// resolve an engine handle (the object table belongs to the main thread), and
// an action enqueued while the object is being replaced must not be lost.
// This is the only structure the framework shares between threads; its one
// lock is held for an append or a removal, never while an action runs.
struct SharedQueue {
    std::mutex mutex;
    std::deque<MainThreadQueue::Action> actions;
};

SharedQueue& Queue() {
    static SharedQueue queue;
    return queue;
}

// Written on the main thread only; read on any thread.
std::atomic<bool> objectExists{false};
std::atomic<std::thread::id> mainThread{};
Ref<MainThreadQueue> instance;  // main thread only

bool OnMainThread() {
    const std::thread::id main = mainThread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}
}  // namespace

void MainThreadQueue::Init() {
    if (instance) return;
    mainThread.store(std::this_thread::get_id());
    GameObject* go = GameObject::Create("MainThreadQueue");
    instance = go->AddComponent<MainThreadQueue>();
    GameObject::DontDestroyOnLoad(go);
    objectExists.store(true);

    // Subscribed once per process with a free function, so a queue object
    // made again (tests) does not double the scene events.
    static const auto sceneChanged = Delegate<const Scene&, const Scene&>::Bind<&OnActiveSceneChanged>();
    if (!SceneManager::activeSceneChanged.Contains(sceneChanged))
        SceneManager::activeSceneChanged.Add(sceneChanged);
}

MainThreadQueue* MainThreadQueue::Instance() {
    if (!instance) Init();
    return instance.get();
}

bool MainThreadQueue::Exists() { return objectExists.load(); }

void MainThreadQueue::Enqueue(Action action) {
    if (!action) return;
    // Making the object is main-thread work; Init at start-up means a worker
    // never needs to, and if one gets here first its action simply waits.
    if (!objectExists.load() && OnMainThread()) Instance();
    SharedQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

void MainThreadQueue::Schedule(float delay, Task task) {
    MainThreadQueue* queue = instance.get();
    if (!queue || !task) return;
    queue->StartRoutine(queue->RunLater(delay, std::move(task)));
}

std::size_t MainThreadQueue::PendingCount() {
    SharedQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

Routine MainThreadQueue::RunLater(float delay, Task task) {
    co_await WaitSeconds{delay};
    task();
}

void MainThreadQueue::Update() {
    if (instance.get() != this) return;  // only the one queue object drains
    RunNext();
}

bool MainThreadQueue::RunNext() {
    Action action;
    {
        SharedQueue& q = Queue();
        std::lock_guard lock(q.mutex);
        if (q.actions.empty()) return false;
        action = std::move(q.actions.front());
        q.actions.pop_front();
    }
    // A failing action stops only itself; the next one runs next frame.
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error("MainThreadQueue: an action failed: {}", e.what());
    } catch (...) {
        Log::Error("MainThreadQueue: an action failed");
    }
    return true;
}

void MainThreadQueue::OnApplicationPause(bool paused) {
    const Events::OnAppPauseEventArgs args(paused);
    EventSystem::CallEvent(HalvornEvent::OnAppPause, &args);
}

void MainThreadQueue::OnDestroy() {
    if (instance.get() != this) return;
    // The actions go with their queue: a queue made later (tests, a restart
    // of the engine) must not run callbacks meant for objects long gone.
    objectExists.store(false);
    std::deque<Action> dropped;
    SharedQueue& q = Queue();
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.actions);
    }
    // Destroyed outside the lock: a captured object's destructor may enqueue.
}

void MainThreadQueue::OnActiveSceneChanged(const Scene& current, const Scene& next) {
    const Events::OnSceneChangedEventArgs args(current, next);
    EventSystem::CallEvent(HalvornEvent::OnSceneChanged, &args);
}

}  // namespace Halvorn::Core::Utilities
