// Rays and sphere sweeps against one shape. Directions are unit vectors.
#pragma once
#include "platform/physics/core/Shape.h"

namespace platform {

namespace physics {

struct ShapeHit {
    float distance = 0;
    Vec3 point{0, 0, 0};   // on the shape's surface
    Vec3 normal{0, 1, 0};  // the surface's outward normal there
};

// The first point where the ray enters the shape within maxDistance. A ray
// that starts inside a shape does not hit it, as in game engines: a camera
// inside a prop still sees what lies beyond.
bool RaycastShape(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance, ShapeHit& hit);

// A sphere swept from origin along direction. One that already overlaps the
// shape at the start hits at distance 0, with the shape's point nearest to the
// origin and the normal facing back along the sweep (engines report it so).
bool SweepSphere(const Shape& shape, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                 ShapeHit& hit);

}  // namespace physics

}  // namespace platform
