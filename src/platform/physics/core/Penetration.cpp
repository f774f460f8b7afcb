#include "platform/physics/core/Penetration.h"

#include <algorithm>

#include "platform/physics/core/SegmentMath.h"

namespace platform {

namespace physics {
namespace {

constexpr float kTiny = 1e-12f;

// Any unit direction, for shapes whose cores coincide.
Vec3 FallbackNormal(Vec3 preferred) {
    const float len2 = glm::length2(preferred);
    return len2 > kTiny ? preferred / std::sqrt(len2) : Vec3{0, 1, 0};
}

bool RoundRound(const Shape& a, const Shape& b, Contact& out) {
    const SegmentPair p = ClosestSegmentSegment(a.SegmentA(), a.SegmentB(), b.SegmentA(), b.SegmentB());
    const Vec3 d = p.onFirst - p.onSecond;
    const float dist2 = glm::length2(d);
    const float reach = a.radius + b.radius;
    if (dist2 >= reach * reach) return false;
    const float dist = std::sqrt(dist2);
    out.normal = dist > 1e-6f ? d / dist : FallbackNormal(a.center - b.center);
    out.depth = reach - dist;
    return out.depth > 0;
}

// A segment with a radius (sphere or capsule) against a box.
bool RoundBox(const Shape& round, const Shape& box, Contact& out) {
    const Vec3 a = box.ToBoxLocal(round.SegmentA());
    const Vec3 b = box.ToBoxLocal(round.SegmentB());
    const Vec3 h = box.halfExtents;
    const float r = round.radius;
    SegmentBoxClosest c;
    if (round.type == ShapeType::Sphere) {  // the common case: no segment to search along
        c.onSegment = a;
        c.onBox = glm::clamp(a, -h, h);
        c.distance2 = glm::length2(a - c.onBox);
    } else {
        c = ClosestSegmentBox(a, b, h);
    }
    if (c.distance2 >= r * r) return false;
    if (c.distance2 > 1e-12f) {
        const float dist = std::sqrt(c.distance2);
        out.normal = box.axes * ((c.onSegment - c.onBox) / dist);
        out.depth = r - dist;
        return true;
    }
    // The core segment enters the box: separate along the axis of least
    // overlap among the box's faces and the segment crossed with its edges,
    // treating the capsule as its segment grown by the radius.
    const Vec3 mid = (a + b) * 0.5f;
    const Vec3 half = (b - a) * 0.5f;
    float best = 3.4e38f;
    Vec3 local{0, 1, 0};
    auto test = [&](Vec3 axis) {
        const float len2 = glm::length2(axis);
        if (len2 < 1e-10f) return;
        axis /= std::sqrt(len2);
        const float along = glm::dot(mid, axis);
        const float reach = glm::dot(h, glm::abs(axis)) + std::abs(glm::dot(half, axis)) + r;
        const float overlap = reach - std::abs(along);
        if (overlap < best) {
            best = overlap;
            local = along < 0 ? -axis : axis;
        }
    };
    for (int i = 0; i < 3; ++i) {
        Vec3 e{0, 0, 0};
        e[i] = 1;
        test(e);
    }
    for (int i = 0; i < 3; ++i) {
        Vec3 e{0, 0, 0};
        e[i] = 1;
        test(glm::cross(half, e));
    }
    out.normal = box.axes * local;
    out.depth = std::max(best, 0.0f);
    return out.depth > 0;
}

bool BoxBox(const Shape& a, const Shape& b, Contact& out) {
    const Vec3 t = b.center - a.center;
    float bestScore = 3.4e38f;
    float bestDepth = 0;
    Vec3 bestAxis{0, 1, 0};
    auto test = [&](Vec3 axis, bool edge) {
        const float len2 = glm::length2(axis);
        if (len2 < 1e-10f) return true;  // parallel edges: the face axes decide
        axis /= std::sqrt(len2);
        float ra = 0;
        float rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::abs(glm::dot(a.axes[k], axis));
            rb += b.halfExtents[k] * std::abs(glm::dot(b.axes[k], axis));
        }
        const float along = glm::dot(t, axis);
        const float overlap = ra + rb - std::abs(along);
        if (overlap <= 0) return false;
        const float score = edge ? overlap * 1.05f + 1e-5f : overlap;
        if (score < bestScore) {
            bestScore = score;
            bestDepth = overlap;
            bestAxis = along > 0 ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], false) || !test(b.axes[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]), true)) return false;
    out.normal = bestAxis;
    out.depth = bestDepth;
    return true;
}

bool RoundRoundOverlap(const Shape& a, const Shape& b) {
    const SegmentPair p = ClosestSegmentSegment(a.SegmentA(), a.SegmentB(), b.SegmentA(), b.SegmentB());
    const float reach = a.radius + b.radius;
    return glm::length2(p.onFirst - p.onSecond) < reach * reach;
}

// A core segment that enters the box overlaps it along every axis by at least
// the radius, so the nearest distance alone decides.
bool RoundBoxOverlap(const Shape& round, const Shape& box) {
    const Vec3 a = box.ToBoxLocal(round.SegmentA());
    const Vec3 h = box.halfExtents;
    float distance2;
    if (round.type == ShapeType::Sphere) {
        distance2 = glm::length2(a - glm::clamp(a, -h, h));
    } else {
        distance2 = ClosestSegmentBox(a, box.ToBoxLocal(round.SegmentB()), h).distance2;
    }
    return distance2 < round.radius * round.radius;
}

// Separating axes without normalising them: whether the projections overlap
// does not depend on the axis's length.
bool BoxBoxOverlap(const Shape& a, const Shape& b) {
    const Vec3 t = b.center - a.center;
    auto overlapsOn = [&](Vec3 axis) {
        if (glm::length2(axis) < 1e-10f) return true;  // parallel edges: the face axes decide
        float ra = 0;
        float rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::abs(glm::dot(a.axes[k], axis));
            rb += b.halfExtents[k] * std::abs(glm::dot(b.axes[k], axis));
        }
        return ra + rb > std::abs(glm::dot(t, axis));
    };
    for (int i = 0; i < 3; ++i)
        if (!overlapsOn(a.axes[i]) || !overlapsOn(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!overlapsOn(glm::cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.IsRound() && b.IsRound()) return RoundRoundOverlap(a, b);
    if (a.IsRound()) return RoundBoxOverlap(a, b);
    if (b.IsRound()) return RoundBoxOverlap(b, a);
    return BoxBoxOverlap(a, b);
}

bool Penetration(const Shape& a, const Shape& b, Contact& out) {
    if (a.IsRound() && b.IsRound()) return RoundRound(a, b, out);
    if (a.IsRound()) return RoundBox(a, b, out);
    if (b.IsRound()) {
        if (!RoundBox(b, a, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return BoxBox(a, b, out);
}

}  // namespace physics

}  // namespace platform
