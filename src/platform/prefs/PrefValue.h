// One stored preference: a 32-bit int, a float or a string.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

using PrefValue = std::variant<std::int32_t, float, std::string>;

}  // namespace platform
