// Ray casts, sphere sweeps and overlap tests against a world. Directions need
// not be unit length (a zero direction finds nothing); maxDistance may be
// infinite. Layer masks have one bit per layer. Results that list several hits
// are sorted by distance, then by collider slot, so equal inputs give equal
// lists. Not reentrant: call from one thread, and not from inside a visitor.
#pragma once
#include <vector>

#include "platform/physics/core/World.h"

namespace platform {

namespace physics {

class Queries {
public:
    // The nearest hit.
    static bool Raycast(const World& world, Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                        QueryTriggers triggers, QueryHit& hit);
    static void RaycastAll(const World& world, Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                           QueryTriggers triggers, std::vector<QueryHit>& hits);
    // One collider only, whatever its layer or trigger flag (pointer views
    // test their own colliders this way).
    static bool RaycastCollider(const World& world, ColliderHandle collider, Vec3 origin, Vec3 direction,
                                float maxDistance, QueryHit& hit);
    // Every collider the swept sphere touches; ones it overlaps at the start
    // come first, at distance 0.
    static void SphereCastAll(const World& world, Vec3 origin, float radius, Vec3 direction,
                              float maxDistance, LayerMask mask, QueryTriggers triggers,
                              std::vector<QueryHit>& hits);
    // Every collider that overlaps the sphere, by slot.
    static void OverlapSphere(const World& world, Vec3 center, float radius, LayerMask mask,
                              QueryTriggers triggers, std::vector<ColliderHandle>& found);
};

}  // namespace physics

}  // namespace platform
