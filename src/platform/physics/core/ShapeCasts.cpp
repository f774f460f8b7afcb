#include "platform/physics/core/ShapeCasts.h"

#include <algorithm>
#include <limits>

#include "platform/physics/core/SegmentMath.h"

namespace platform {

namespace physics {
namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1e-12f;

// Entry distances of a ray that starts outside the primitive; kNoHit if none.
float RaySphere(Vec3 o, Vec3 d, Vec3 c, float r) {
    const Vec3 oc = o - c;
    const float b = glm::dot(oc, d);
    const float cc = glm::dot(oc, oc) - r * r;
    const float h = b * b - cc;
    if (h < 0) return kNoHit;
    const float t = -b - std::sqrt(h);
    return t >= 0 ? t : kNoHit;
}

// A capsule is the union of a finite cylinder and two spheres; entering the
// union means entering one of them first.
float RayCapsule(Vec3 o, Vec3 d, Vec3 a, Vec3 b, float r) {
    float best = std::min(RaySphere(o, d, a, r), RaySphere(o, d, b, r));
    const Vec3 ba = b - a;
    const float baba = glm::dot(ba, ba);
    if (baba <= kTiny) return best;
    const Vec3 oa = o - a;
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    const float qa = baba - bard * bard;
    if (qa <= kTiny * baba) return best;  // along the axis: only the caps can be hit
    const float qb = baba * glm::dot(d, oa) - baoa * bard;
    const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (h < 0) return best;
    const float t = (-qb - std::sqrt(h)) / qa;
    const float y = baoa + t * bard;
    if (t >= 0 && y >= 0 && y <= baba) best = std::min(best, t);
    return best;
}

// Slab test in the box's frame. Sets the axis of the entered face (sign
// included) for the normal.
float RayBoxLocal(Vec3 o, Vec3 d, Vec3 h, Vec3* faceNormal) {
    float enter = -kNoHit;
    float leave = kNoHit;
    int axis = 0;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return kNoHit;
            continue;
        }
        float t0 = (-h[i] - o[i]) / d[i];
        float t1 = (h[i] - o[i]) / d[i];
        float s = -1;  // entering through the -h face
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return kNoHit;
    }
    if (enter < 0) return kNoHit;  // starts inside, or the box is behind
    if (faceNormal) {
        *faceNormal = Vec3{0, 0, 0};
        (*faceNormal)[axis] = sign;
    }
    return enter;
}

bool InsideShape(const Shape& s, Vec3 p) {
    if (s.type == ShapeType::Box) {
        const Vec3 l = glm::abs(s.ToBoxLocal(p));
        return l.x < s.halfExtents.x && l.y < s.halfExtents.y && l.z < s.halfExtents.z;
    }
    return glm::length2(p - ClosestOnSegment(s.SegmentA(), s.SegmentB(), p)) < s.radius * s.radius;
}

// A box grown by a sphere of radius r is three boxes each grown along one
// axis, plus a capsule along each of the twelve edges.
float RayRoundedBoxLocal(Vec3 o, Vec3 d, Vec3 h, float r) {
    float best = kNoHit;
    for (int i = 0; i < 3; ++i) {
        Vec3 grown = h;
        grown[i] += r;
        best = std::min(best, RayBoxLocal(o, d, grown, nullptr));
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        for (float sj : {-1.0f, 1.0f})
            for (float sk : {-1.0f, 1.0f}) {
                Vec3 a{0, 0, 0};
                a[i] = -h[i];
                a[j] = sj * h[j];
                a[k] = sk * h[k];
                Vec3 b = a;
                b[i] = h[i];
                best = std::min(best, RayCapsule(o, d, a, b, r));
            }
    }
    return best;
}

}  // namespace

bool RaycastShape(const Shape& s, Vec3 o, Vec3 d, float maxDistance, ShapeHit& hit) {
    if (InsideShape(s, o)) return false;
    float t = kNoHit;
    Vec3 normal{0, 1, 0};
    if (s.type == ShapeType::Box) {
        Vec3 local{0, 0, 0};
        t = RayBoxLocal(s.ToBoxLocal(o), glm::transpose(s.axes) * d, s.halfExtents, &local);
        normal = s.axes * local;
    } else {
        t = RayCapsule(o, d, s.SegmentA(), s.SegmentB(), s.radius);
    }
    if (!(t <= maxDistance)) return false;
    hit.distance = t;
    hit.point = o + d * t;
    if (s.IsRound()) {
        const Vec3 out = hit.point - ClosestOnSegment(s.SegmentA(), s.SegmentB(), hit.point);
        const float len2 = glm::length2(out);
        normal = len2 > kTiny ? out / std::sqrt(len2) : -d;
    }
    hit.normal = normal;
    return true;
}

bool SweepSphere(const Shape& s, Vec3 o, float radius, Vec3 d, float maxDistance, ShapeHit& hit) {
    const Vec3 nearest = s.ClosestPoint(o);
    if (glm::length2(o - nearest) < radius * radius) {
        hit.distance = 0;
        hit.point = nearest;
        hit.normal = -d;
        return true;
    }
    float t = kNoHit;
    if (s.type == ShapeType::Box)
        t = RayRoundedBoxLocal(s.ToBoxLocal(o), glm::transpose(s.axes) * d, s.halfExtents, radius);
    else
        t = RayCapsule(o, d, s.SegmentA(), s.SegmentB(), s.radius + radius);
    if (!(t <= maxDistance)) return false;
    const Vec3 c = o + d * t;
    hit.distance = t;
    hit.point = s.ClosestPoint(c);
    const Vec3 out = c - hit.point;
    const float len2 = glm::length2(out);
    hit.normal = len2 > kTiny ? out / std::sqrt(len2) : -d;
    return true;
}

}  // namespace physics

}  // namespace platform
