#include "framework/fire/qendo/Analytics.h"

#include "platform/sdk/Services.h"
#include "platform/sdk/fire/AnalyticsService.h"

using namespace platform;

namespace qendo {

std::deque<Analytics::Action>& Analytics::queue() {
    static std::deque<Action> actions;
    return actions;
}

void Analytics::InitializeFirebase() {
    AnalyticsReady = true;
    CurrentServices().analytics->SetAnalyticsCollectionEnabled(true);
}

void Analytics::Enqueue(Action action) {
    if (action) queue().push_back(std::move(action));
}

void Analytics::Update() {
    if (!AnalyticsReady || queue().empty()) return;
    Action next = std::move(queue().front());
    queue().pop_front();
    next();
}

}  // namespace qendo
