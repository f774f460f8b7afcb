// The player signed in (true) or out (false) of the game-services platform.
#pragma once

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnGPGLoginStatusChangeEventArgs : EventArgs {
    OnGPGLoginStatusChangeEventArgs() = default;
    explicit OnGPGLoginStatusChangeEventArgs(bool loginStatus_) : loginStatus(loginStatus_) {}

    bool loginStatus = false;
};

}  // namespace Halvorn::Core::Events
