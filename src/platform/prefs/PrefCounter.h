// Stored counters that only grow (total score, eaten props, opens). They are
// 32-bit ints in the store; a sum past the top stays at the top instead of
// wrapping into a negative count, as the wallet's balance already does.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"

namespace platform {

class PrefCounter {
public:
    static std::int32_t Add(std::int32_t value, std::int64_t delta) {
        constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
        // Any step of 2^33 or more reaches an end from anywhere; clamping it
        // there keeps the sum inside 64 bits.
        constexpr std::int64_t reach = std::int64_t{1} << 33;
        const std::int64_t step = std::clamp(delta, -reach, reach);
        return static_cast<std::int32_t>(std::clamp(std::int64_t{value} + step, lowest, highest));
    }

    // Adds to the stored count under `key` and returns the new count.
    static std::int32_t AddTo(std::string_view key, std::int64_t delta) {
        const std::int32_t sum = Add(PlayerPrefs::GetInt(key, 0), delta);
        PlayerPrefs::SetInt(key, sum);
        return sum;
    }
};

}  // namespace platform
