// The one bridge from worker threads to the main thread. SDK callbacks (ads,
// game services, remote configuration) may arrive on any thread; they put an
// action here and it runs on the main thread, where the bus, the engine and
// the preferences may be used. One action runs per frame, oldest first, so a
// burst of callbacks never lands in a single frame.
//
// The same persistent object offers delayed calls and turns two engine
// notifications into bus events: OnSceneChanged when the active scene changes
// and OnAppPause when the app is paused or resumed.
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
struct Scene;
}  // namespace platform

namespace Halvorn::Core::Utilities {

class MainThreadQueue : public platform::Component {
public:
    using Action = std::function<void()>;
    using Task = std::function<void()>;

    // Creates the persistent "MainThreadQueue" object (once; runs before the
    // first scene). Main thread only.
    static void Init();
    // The queue object, made by Init if there is none yet. Main thread only.
    static MainThreadQueue* Instance();
    static bool Exists();

    // Any thread. An action handed in by a worker before the object exists
    // waits for it; the actions left when the object is destroyed go with it.
    static void Enqueue(Action action);
    // After delay seconds of game time, calls task once on the main thread.
    // Dropped without a word when there is no queue object.
    static void Schedule(float delay, Task task);

    // Runs the oldest waiting action now, as a frame would; false when none
    // waits. For a runner that settles outstanding work outside the frame loop.
    static bool RunNext();

    // Actions waiting (for tests and diagnostics).
    static std::size_t PendingCount();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static void OnActiveSceneChanged(const platform::Scene& current, const platform::Scene& next);
    platform::Routine RunLater(float delay, Task task);
};

}  // namespace Halvorn::Core::Utilities
