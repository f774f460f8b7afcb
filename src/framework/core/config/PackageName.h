// Which framework modules a build was packaged with (read by build tooling).
#pragma once
#include <cstdint>

namespace Halvorn::Core {

enum class PackageName : std::int32_t {
    None = 0,
    Ads_Fire = 1,
    Ads_Fire_GPG = 2,
    Ads_Fire_VR = 3,
    Ads_Fire_GPG_VR = 4,
    Ads = 5,
    Core = 6,
    FB = 7,
    Fire = 8,
    GPG = 9,
    VR = 10,
};

}  // namespace Halvorn::Core
