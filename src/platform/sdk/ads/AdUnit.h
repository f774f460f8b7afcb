// The ad kinds a mediation SDK is initialised for.
#pragma once
#include <string_view>

namespace platform {

enum class AdUnit { INTERSTITIAL, REWARDED_VIDEO, BANNER };

constexpr std::string_view ToString(AdUnit unit) {
    switch (unit) {
        case AdUnit::INTERSTITIAL:
            return "interstitial";
        case AdUnit::REWARDED_VIDEO:
            return "rewarded_video";
        case AdUnit::BANNER:
            return "banner";
    }
    return "unknown";
}

}  // namespace platform
