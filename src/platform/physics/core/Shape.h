// A collider's shape, already placed in the world: a sphere, an oriented box or
// a capsule. Components compute it from their transform and hand it in; the
// core never sees a transform. Spheres are capsules whose segment has length
// zero, which lets the narrow phase treat both as "a segment with a radius".
#pragma once
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/physics/core/Aabb.h"

namespace platform {

namespace physics {

enum class ShapeType : std::uint8_t { Sphere, Box, Capsule };

struct Shape {
    ShapeType type = ShapeType::Sphere;
    Vec3 center{0, 0, 0};
    float radius = 0.5f;                 // sphere and capsule
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    glm::mat3 axes{1.0f};                // box: its local x, y, z axes in world space (columns)
    Vec3 segmentHalf{0, 0, 0};           // capsule: from the centre to one cap's centre

    static Shape Sphere(Vec3 center, float radius);
    static Shape Box(Vec3 center, Quat rotation, Vec3 halfExtents);
    // A capsule between the centres of its two caps.
    static Shape Capsule(Vec3 capA, Vec3 capB, float radius);

    bool IsRound() const { return type != ShapeType::Box; }
    Vec3 SegmentA() const { return center - segmentHalf; }
    Vec3 SegmentB() const { return center + segmentHalf; }
    Aabb Bounds() const;
    // The point of the solid shape nearest to p (p itself when p is inside).
    Vec3 ClosestPoint(Vec3 p) const;
    // The box in its own frame: p relative to the centre, along the box axes.
    Vec3 ToBoxLocal(Vec3 p) const { return glm::transpose(axes) * (p - center); }
};

}  // namespace physics

}  // namespace platform
