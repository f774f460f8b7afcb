#include "platform/physics/core/Shape.h"

#include "platform/physics/core/SegmentMath.h"

namespace platform {

namespace physics {

Shape Shape::Sphere(Vec3 center, float radius) {
    Shape s;
    s.type = ShapeType::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 halfExtents) {
    Shape s;
    s.type = ShapeType::Box;
    s.center = center;
    s.halfExtents = glm::abs(halfExtents);
    s.axes = glm::mat3_cast(glm::normalize(rotation));
    return s;
}

Shape Shape::Capsule(Vec3 capA, Vec3 capB, float radius) {
    Shape s;
    s.type = ShapeType::Capsule;
    s.center = (capA + capB) * 0.5f;
    s.segmentHalf = (capB - capA) * 0.5f;
    s.radius = radius;
    return s;
}

Aabb Shape::Bounds() const {
    if (type == ShapeType::Box) {
        // Extent along each world axis: the box's half extents projected on it.
        const glm::mat3 a = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
        const Vec3 e = a * halfExtents;
        return {center - e, center + e};
    }
    const Vec3 r{radius, radius, radius};
    const Vec3 h = glm::abs(segmentHalf);
    return {center - h - r, center + h + r};
}

Vec3 Shape::ClosestPoint(Vec3 p) const {
    if (type == ShapeType::Box) {
        const Vec3 local = glm::clamp(ToBoxLocal(p), -halfExtents, halfExtents);
        return center + axes * local;
    }
    const Vec3 onSegment = ClosestOnSegment(SegmentA(), SegmentB(), p);
    const Vec3 d = p - onSegment;
    const float len2 = glm::length2(d);
    if (len2 <= radius * radius) return p;
    return onSegment + d * (radius / std::sqrt(len2));
}

}  // namespace physics

}  // namespace platform
