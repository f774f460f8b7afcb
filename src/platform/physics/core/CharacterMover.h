// Moves a capsule collider through the world the way a character controller
// does: it goes where it is told unless a solid collider (not a trigger, not
// one of its own group, on a layer that collides with its own) is in the way,
// and then slides along it. The move is cut into steps of at most half the
// radius so that it cannot pass through a thin wall; after each step the
// capsule is pushed out of whatever it entered, which keeps the motion along
// the surface and drops the part into it.
#pragma once
#include <cstdint>

#include "platform/physics/core/World.h"

namespace platform {

namespace physics {

// Where the capsule touched something during the move (bits).
enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

struct MoveSettings {
    // Contacts within this distance count for the flags, without a push.
    float skinWidth = 0.08f;
    // Surfaces up to this steep are ground (kCollidedBelow).
    float slopeLimitDegrees = 45.0f;
};

struct MoveResult {
    Vec3 moved{0, 0, 0};  // the displacement actually made
    std::uint8_t flags = kCollidedNone;
    bool grounded() const { return (flags & kCollidedBelow) != 0; }
};

class CharacterMover {
public:
    // The collider must be a sphere or capsule; a box is moved without checks.
    static MoveResult Move(World& world, ColliderHandle capsule, Vec3 delta,
                           const MoveSettings& settings = {});
};

}  // namespace physics

}  // namespace platform
