// The size a banner is requested in, in points, with the network's name for it.
#pragma once
#include <string>

namespace platform {

struct AdBannerSize {
    int width = 320;
    int height = 50;
    std::string description = "BANNER";

    static AdBannerSize Standard() { return {}; }
};

}  // namespace platform
