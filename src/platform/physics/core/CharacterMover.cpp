#include "platform/physics/core/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/core/Penetration.h"

namespace platform {

namespace physics {
namespace {

constexpr int kMaxSteps = 64;
constexpr int kPushPasses = 4;

std::uint8_t Classify(Vec3 normal, float groundCos) {
    if (normal.y >= groundCos) return kCollidedBelow;
    if (normal.y <= -groundCos) return kCollidedAbove;
    return kCollidedSides;
}

// Moves happen on the main thread, one at a time.
std::vector<World::Blocker>& Region() {
    static std::vector<World::Blocker> buffer;
    return buffer;
}
std::vector<std::uint32_t>& Out() {
    static std::vector<std::uint32_t> buffer;
    return buffer;
}

}  // namespace

MoveResult CharacterMover::Move(World& world, ColliderHandle h, Vec3 delta, const MoveSettings& settings) {
    MoveResult result;
    if (!world.IsValid(h) || !world.collider(h).enabled) return result;
    Shape shape = world.collider(h).shape;
    const Vec3 start = shape.center;
    if (!shape.IsRound()) {
        shape.center += delta;
        world.SetShape(h, shape);
        result.moved = delta;
        return result;
    }
    const float groundCos = math::Cos(settings.slopeLimitDegrees * math::kDeg2Rad);
    const float stepLength = std::max(shape.radius * 0.5f, 1e-3f);
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(delta) / stepLength)), 1, kMaxSteps);
    const Vec3 step = delta / static_cast<float>(steps);
    // Room for the pushes and the grounding check around the whole move.
    const float margin = shape.radius + settings.skinWidth;
    World::BlockersNear near(world, h.index, false, margin, Region(), Out());
    {
        Shape end = shape;
        end.center += delta;
        near.Gather(shape.Bounds().Merged(end.Bounds()).Expanded(margin));
    }

    for (int i = 0; i < steps; ++i) {
        shape.center += step;
        for (int pass = 0; pass < kPushPasses; ++pass) {
            bool pushed = false;
            for (std::uint32_t o : near.Near(shape.Bounds())) {
                Contact c;
                if (!Penetration(shape, world.colliderAt(o).shape, c)) continue;
                shape.center += c.normal * c.depth;
                result.flags |= Classify(c.normal, groundCos);
                pushed = true;
            }
            if (!pushed) break;
        }
    }

    // Standing on the ground without sinking into it still counts as grounded.
    Shape skin = shape;
    skin.radius += settings.skinWidth;
    for (std::uint32_t o : near.Near(skin.Bounds())) {
        Contact c;
        if (Penetration(skin, world.colliderAt(o).shape, c) && c.normal.y >= groundCos)
            result.flags |= kCollidedBelow;
    }

    world.SetShape(h, shape);
    result.moved = shape.center - start;
    return result;
}

}  // namespace physics

}  // namespace platform
