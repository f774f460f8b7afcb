// The small value types the physics core hands out: handles, layer masks,
// contact events and query hits.
#pragma once
#include <cstdint>

#include "platform/engine/Math.h"

namespace platform {

namespace physics {

inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

// One bit per layer, 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

// A slot plus the generation it had when handed out: a handle to a removed
// collider stops matching as soon as the slot is reused.
struct ColliderHandle {
    std::uint32_t index = kNoIndex;
    std::uint32_t generation = 0;
    bool valid() const { return index != kNoIndex; }
    friend bool operator==(const ColliderHandle&, const ColliderHandle&) = default;
};

struct BodyHandle {
    std::uint32_t index = kNoIndex;
    std::uint32_t generation = 0;
    bool valid() const { return index != kNoIndex; }
    friend bool operator==(const BodyHandle&, const BodyHandle&) = default;
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A change in the contact between two colliders; a has the lower index.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ColliderHandle a;
    ColliderHandle b;
};

// Whether ray casts, sweeps and overlap tests see trigger colliders. Engines
// include them unless told otherwise, and so do we.
enum class QueryTriggers : std::uint8_t { Collide, Ignore };

struct QueryHit {
    ColliderHandle collider;
    float distance = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
};

}  // namespace physics

}  // namespace platform
