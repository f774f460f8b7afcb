// A level started.
#pragma once
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnLevelStartEventArgs : EventArgs {
    OnLevelStartEventArgs() = default;
    explicit OnLevelStartEventArgs(std::string levelName_) : levelName(std::move(levelName_)) {}

    std::string levelName;
};

}  // namespace Halvorn::Core::Events
