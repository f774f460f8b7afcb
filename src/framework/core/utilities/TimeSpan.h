// A span of time in the 100-nanosecond ticks that packed date-times count in,
// so spans and dates add and subtract without rounding.
#pragma once
#include <chrono>
#include <cstdint>
#include <ratio>

namespace Halvorn::Core::Utilities {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Halvorn::Core::Utilities
