// Where the ad banner sits on screen.
#pragma once
#include <cstdint>

namespace Halvorn::Core {

enum class BannerPosition : std::int32_t { TOP = 1, BOTTOM = 2 };

}  // namespace Halvorn::Core
