// The one random generator of the game. Every draw goes through it, so a seeded
// run is reproducible bit for bit. Integer ranges exclude the maximum, float
// ranges include it, as the game's code expects.
#pragma once
#include <cstdint>

#include "platform/engine/Math.h"

namespace platform {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t seed() { return seed_; }
    static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static std::uint32_t NextU32();

    // Looking ahead without drawing: what Range(min, max) would return after
    // `ahead` other draws of one word each, and skipping n such draws. A search
    // that spends one draw per candidate in a fixed order can so visit only a
    // few candidates and still leave the sequence as the full walk would.
    static float RangeAhead(std::uint64_t ahead, float minInclusive, float maxInclusive);
    static void Skip(std::uint64_t n);

private:
    static std::uint32_t Output(std::uint64_t state);
    static std::uint64_t Advanced(std::uint64_t state, std::uint64_t n);
    static float Unit(std::uint32_t word);

    static inline std::uint64_t seed_ = 0;
    static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
    static inline std::uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace platform
