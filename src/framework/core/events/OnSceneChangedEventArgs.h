// The active scene changed: the one that was active and the one that is now.
#pragma once
#include <utility>

#include "framework/core/events/EventArgs.h"
#include "platform/engine/SceneManager.h"

namespace Halvorn::Core::Events {

struct OnSceneChangedEventArgs : EventArgs {
    OnSceneChangedEventArgs() = default;
    OnSceneChangedEventArgs(platform::Scene current, platform::Scene next)
        : currentScene(std::move(current)), nextScene(std::move(next)) {}

    platform::Scene currentScene;
    platform::Scene nextScene;
};

}  // namespace Halvorn::Core::Events
