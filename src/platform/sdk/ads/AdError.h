// A failure as the ad network reports it: its own code and a description.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct AdError {
    std::int32_t code = 0;
    std::string description;
};

}  // namespace platform
