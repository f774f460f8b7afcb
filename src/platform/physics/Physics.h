// Scene queries and physics settings, as the game calls them. Queries see the
// world as of the last physics step (or Physics::SyncTransforms()), plus
// everything done through collider setters and character moves since; objects
// destroyed this frame are still there until the frame ends, as in engines.
//
// Layer masks have one bit per layer. Hits come with their collider, point,
// surface normal and distance; lists are sorted nearest first (ties by the
// order the colliders entered the world's slots). Triggers are hit unless
// QueryTriggers::Ignore is passed.
#pragma once
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/core/Types.h"

namespace platform {

class Collider;

using LayerMask = physics::LayerMask;
using QueryTriggers = physics::QueryTriggers;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr LayerMask kAllLayers = physics::kAllLayers;
    // Every layer but "ignore raycast", the default of ray casts and sweeps.
    static constexpr LayerMask kDefaultRaycastLayers = ~physics::LayerBit(kIgnoreRaycastLayer);

    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              LayerMask layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // The same into the caller's list (cleared first), as SphereCastNonAlloc.
    static void RaycastNonAlloc(std::vector<RaycastHit>& hits, Vec3 origin, Vec3 direction,
                                float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                                QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere swept along a ray. Colliders it overlaps at the start are hit at
    // distance 0 with the normal facing back along the sweep.
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = kInfinity,
                                                 LayerMask layerMask = kDefaultRaycastLayers,
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    // The same into the caller's list (cleared first): a list kept from call
    // to call makes a steady sweep allocate nothing.
    static void SphereCastNonAlloc(std::vector<RaycastHit>& hits, Vec3 origin, float radius, Vec3 direction,
                                   float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // Whether colliders on two layers block each other (resting bodies and
    // character movement). Trigger contacts are reported between all layers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
    // Copies transform changes into the world now rather than at the next step.
    static void SyncTransforms();
};

}  // namespace platform
