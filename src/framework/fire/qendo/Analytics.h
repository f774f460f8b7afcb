// The game's own deferred analytics queue: actions wait until the game says
// analytics is ready, then run one per frame, oldest first. Nothing in the
// game feeds it yet.
#pragma once
#include <deque>
#include <functional>

#include "platform/engine/Component.h"

namespace qendo {

class Analytics : public platform::Component {
public:
    using Action = std::function<void()>;

    static inline bool AnalyticsReady = false;

    static void InitializeFirebase();
    static void Enqueue(Action action);
    static std::deque<Action>& queue();

protected:
    void Update() override;
};

}  // namespace qendo
