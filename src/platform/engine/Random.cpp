#include "platform/engine/Random.h"

#include <cmath>

// PCG32: small, fast, and the same sequence on every platform and compiler
// (the standard library's distributions are not).
namespace platform {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

std::uint32_t Random::Output(std::uint64_t state) {
    const auto xorshifted = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
    const auto rot = static_cast<std::uint32_t>(state >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    return Output(old);
}

// n steps of the underlying linear congruential generator in O(log n): the
// step's multiplier and increment are squared up bit by bit (Brown, "Random
// number generation with arbitrary strides", 1994).
std::uint64_t Random::Advanced(std::uint64_t state, std::uint64_t n) {
    std::uint64_t accMult = 1, accPlus = 0, curMult = kMultiplier, curPlus = inc_;
    for (; n > 0; n >>= 1) {
        if (n & 1u) {
            accMult *= curMult;
            accPlus = accPlus * curMult + curPlus;
        }
        curPlus = (curMult + 1) * curPlus;
        curMult *= curMult;
    }
    return accMult * state + accPlus;
}

void Random::Skip(std::uint64_t n) { state_ = Advanced(state_, n); }

float Random::RangeAhead(std::uint64_t ahead, float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Unit(Output(Advanced(state_, ahead)));
}

void Random::InitState(std::uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw uniform for any span.
    const std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Unit(std::uint32_t word) {
    return static_cast<float>(word >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::value() { return Unit(NextU32()); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vec2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * math::kPi;
    const float r = std::sqrt(value());
    return {r * math::Cos(angle), r * math::Sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::length2(p) <= 1.0f) return p;
    }
}

}  // namespace platform
