// Which framework events drive the automatic scene logging.
#pragma once
#include <cstdint>

namespace Halvorn::Fire {

enum class EventHookType : std::int32_t {
    Auto = 0,                       // the scene-changed event
    HalvornEventLevelStartEnd = 1,  // the framework's level start and level end events
    Custom = 2,                     // two named custom events
};

}  // namespace Halvorn::Fire
