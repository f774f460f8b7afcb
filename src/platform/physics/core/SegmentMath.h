// Closest points between segments and boxes: the distance questions that the
// narrow phase, the character mover and the sweeps are built from.
#pragma once
#include "platform/engine/Math.h"

namespace platform {

namespace physics {

// The point of segment [a, b] nearest to p.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);

struct SegmentPair {
    Vec3 onFirst;
    Vec3 onSecond;
};
// The nearest points between segments [p1, q1] and [p2, q2].
SegmentPair ClosestSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);

struct SegmentBoxClosest {
    float t = 0;  // along the segment, 0 at a and 1 at b
    Vec3 onSegment{0, 0, 0};
    Vec3 onBox{0, 0, 0};
    float distance2 = 0;  // 0 when the segment touches or enters the box
};
// Segment [a, b] against the box [-half, half], everything in the box's frame.
// Exact: the squared distance is a quadratic in t between the points where the
// segment crosses a face plane, so each piece is minimised in closed form.
SegmentBoxClosest ClosestSegmentBox(Vec3 a, Vec3 b, Vec3 half);

}  // namespace physics

}  // namespace platform
