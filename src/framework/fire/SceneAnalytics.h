// Turns scene changes (or explicit level start and end events) into the
// service's level-start and level-end events, as the framework's
// AnalyticsSettings says. One level is open at a time: entering a scene ends
// the open one and starts the new one; black-listed scenes only end it.
//
// The level events go straight to the service, without the ready check of
// Analytics, and only while `scene` is on. Every handler first asks Disable(),
// so switching autoLogScene off remotely stops logging at the next event.
#pragma once
#include <string>
#include <string_view>

#include "framework/core/events/EventArgs.h"
#include "framework/fire/EventHookType.h"

namespace Halvorn::Fire {

class SceneAnalytics {
public:
    static inline bool levelComplete = true;
    static inline std::string currentStartedScene;

    static void Enable();
    static bool Disable();
    static void LogLevelStart(std::string_view levelName);
    static void LogLevelEnd(std::string_view levelName, bool success);

    static void OnSceneChanged(const Core::Events::EventArgs* args);
    static void OnLevelStart(const Core::Events::EventArgs* args);
    static void OnLevelEnd(const Core::Events::EventArgs* args);

    static void ResetForTests();

private:
    static void Subscribe(bool add);
    static inline bool subscribed_ = false;
    static inline EventHookType subscribedType_ = EventHookType::Auto;
    static inline std::string subscribedStart_, subscribedEnd_;
};

}  // namespace Halvorn::Fire
