// A level ended, won or lost.
#pragma once
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnLevelEndEventArgs : EventArgs {
    OnLevelEndEventArgs() = default;
    OnLevelEndEventArgs(std::string levelName_, bool success_)
        : levelName(std::move(levelName_)), success(success_) {}

    std::string levelName;
    bool success = false;
};

}  // namespace Halvorn::Core::Events
