// The colours of the developer log, one per kind of message.
#pragma once
#include "platform/render/Color.h"

namespace Halvorn::Core::Utilities {

struct CustomColor {
    static constexpr platform::Color error{1.0f, 0.23f, 0.18f, 1.0f};
    static constexpr platform::Color warning{1.0f, 0.42f, 0.07f, 1.0f};
    static constexpr platform::Color info{0.32f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Halvorn::Core::Utilities
