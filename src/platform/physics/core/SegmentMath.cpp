#include "platform/physics/core/SegmentMath.h"

#include <algorithm>
#include <array>

namespace platform {

namespace physics {
namespace {
constexpr float kTiny = 1e-12f;
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= kTiny) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

SegmentPair ClosestSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= kTiny && e <= kTiny) {
        // both are points
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

SegmentBoxClosest ClosestSegmentBox(Vec3 a, Vec3 b, Vec3 half) {
    const Vec3 d = b - a;
    std::array<float, 8> cuts{};
    std::size_t n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kTiny) continue;
        for (float side : {-half[i], half[i]}) {
            const float t = (side - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    // At most eight cuts: an insertion sort (std::sort here trips GCC 12's
    // array-bounds warning at -O2, a known false positive).
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);

    SegmentBoxClosest best;
    best.distance2 = 3.4e38f;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k];
        const float t1 = cuts[k + 1];
        const float mid = 0.5f * (t0 + t1);
        // Within this piece every axis stays on one side of its slab, so the
        // squared distance is A t^2 + B t + C.
        float qa = 0;
        float qb = 0;
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + d[i] * mid;
            float offset = 0;
            if (x > half[i])
                offset = a[i] - half[i];
            else if (x < -half[i])
                offset = a[i] + half[i];
            else
                continue;
            qa += d[i] * d[i];
            qb += 2 * d[i] * offset;
        }
        const float t = qa > kTiny ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
        const Vec3 p = a + d * t;
        const Vec3 q = glm::clamp(p, -half, half);
        const float dist2 = glm::length2(p - q);
        if (dist2 < best.distance2) best = {t, p, q, dist2};
    }
    return best;
}

}  // namespace physics

}  // namespace platform
