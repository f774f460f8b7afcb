#include "match/ArrowPlacement.h"

#include <cmath>

using namespace platform;

ArrowPlacement ArrowPlacement::Compute(Vec3 s, Vec2 c) {
    // Behind the camera the projection comes out mirrored: flip it back.
    if (s.z < 0) s = -s;
    const Vec2 v = Vec2{s.x, s.y} - c;
    const float a = math::Atan2(v.y, v.x) - 90.0f * math::kDeg2Rad;
    const Vec2 b = 0.9f * c;
    const float m = math::Cos(a) / -math::Sin(a);
    Vec2 p = math::Cos(a) > 0 ? Vec2{b.y / m, b.y} : Vec2{-b.y / m, -b.y};
    if (p.x > b.x)
        p = {b.x, m * b.x};
    else if (p.x < -b.x)
        p = {-b.x, -m * b.x};
    return {p, a * math::kRad2Deg};
}
