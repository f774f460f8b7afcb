// An ad-mediation SDK error, as the SDK reported it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "framework/core/events/EventArgs.h"

namespace Halvorn::Core::Events {

struct OnAdFailedEventArgs : EventArgs {
    OnAdFailedEventArgs() = default;
    OnAdFailedEventArgs(std::int32_t errorCode_, std::string errorMessage_)
        : errorCode(errorCode_), errorMessage(std::move(errorMessage_)) {}

    std::int32_t errorCode = 0;
    std::string errorMessage;
};

}  // namespace Halvorn::Core::Events
