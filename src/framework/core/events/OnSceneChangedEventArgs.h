// The active scene changed: the one that was active and the one that is now.
#pragma once
#include <utility>

#include "framework/core/events/EventArgs.h"
#include "platform/engine/SceneManager.h"

namespace Halvorn::Core::Events {

struct OnSceneChangedEventArgs : EventArgs {
    OnSceneChangedEventArgs() = default;
    OnSceneChangedEventArgs(Scene current, Scene next)
        : currentScene(std::move(current)), nextScene(std::move(next)) {}

    Scene currentScene;
    Scene nextScene;
};

}  // namespace Halvorn::Core::Events
