#include "platform/physics/core/Queries.h"

#include <algorithm>
#include <limits>

#include "platform/physics/core/Penetration.h"
#include "platform/physics/core/ShapeCasts.h"

namespace platform {

namespace physics {
namespace {

// The filter every query applies before the exact geometry.
struct Filter {
    const World& world;
    LayerMask mask;
    QueryTriggers triggers;

    bool Accepts(const ColliderRecord& rec, std::uint32_t index) const {
        if (!rec.enabled || (rec.trigger && triggers == QueryTriggers::Ignore)) return false;
        return mask == kAllLayers || (mask & LayerBit(world.LayerOf(index))) != 0;
    }
};

bool Unit(Vec3& d) {
    const float len2 = glm::length2(d);
    if (!(len2 > 1e-20f)) return false;
    d /= std::sqrt(len2);
    return true;
}

void SortHits(std::vector<QueryHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider.index < b.collider.index;
    });
}

QueryHit ToHit(const World& world, std::uint32_t id, const ShapeHit& h) {
    return {world.HandleOf(id), h.distance, h.point, h.normal};
}

// The bounds a sweep can touch. Infinite sweeps are clipped by the grid itself;
// a component with no motion must not turn into 0 * infinity.
Aabb SweptBounds(Vec3 o, Vec3 d, float maxDistance, float radius) {
    Vec3 end = o;
    for (int i = 0; i < 3; ++i)
        if (d[i] != 0) end[i] = o[i] + d[i] * maxDistance;
    return Aabb{glm::min(o, end), glm::max(o, end)}.Expanded(radius);
}

bool Hits(const Aabb& box, Vec3 o, Vec3 d, float maxDistance) {
    // Slab test against the bounds before the exact shape test.
    float t0 = 0;
    float t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
            continue;
        }
        float a = (box.min[i] - o[i]) / d[i];
        float b = (box.max[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool Queries::Raycast(const World& world, Vec3 o, Vec3 d, float maxDistance, LayerMask mask,
                      QueryTriggers triggers, QueryHit& hit) {
    if (!Unit(d) || !(maxDistance >= 0)) return false;
    const Filter filter{world, mask, triggers};
    float best = maxDistance;
    bool found = false;
    std::uint32_t bestId = kNoIndex;
    world.broadphase().WalkRay(o, d, maxDistance, [&](std::uint32_t id, const Aabb& bounds, float cellEnter) {
        if (found && cellEnter > best) return false;  // nothing further on can be nearer
        if (!Hits(bounds, o, d, best)) return true;
        const ColliderRecord& rec = world.colliderAt(id);
        if (!filter.Accepts(rec, id)) return true;
        ShapeHit h;
        if (!RaycastShape(rec.shape, o, d, best, h)) return true;
        // Equal distances go to the lower slot, whatever order the cells gave.
        if (!found || h.distance < best || (h.distance == best && id < bestId)) {
            hit = ToHit(world, id, h);
            best = h.distance;
            bestId = id;
            found = true;
        }
        return true;
    });
    return found;
}

void Queries::RaycastAll(const World& world, Vec3 o, Vec3 d, float maxDistance, LayerMask mask,
                         QueryTriggers triggers, std::vector<QueryHit>& hits) {
    hits.clear();
    if (!Unit(d) || !(maxDistance >= 0)) return;
    const Filter filter{world, mask, triggers};
    world.broadphase().WalkRay(o, d, maxDistance, [&](std::uint32_t id, const Aabb& bounds, float) {
        if (!Hits(bounds, o, d, maxDistance)) return true;
        const ColliderRecord& rec = world.colliderAt(id);
        ShapeHit h;
        if (filter.Accepts(rec, id) && RaycastShape(rec.shape, o, d, maxDistance, h))
            hits.push_back(ToHit(world, id, h));
        return true;
    });
    SortHits(hits);
}

bool Queries::RaycastCollider(const World& world, ColliderHandle c, Vec3 o, Vec3 d, float maxDistance,
                              QueryHit& hit) {
    if (!world.IsValid(c) || !Unit(d) || !(maxDistance >= 0)) return false;
    const ColliderRecord& rec = world.collider(c);
    ShapeHit h;
    if (!rec.enabled || !RaycastShape(rec.shape, o, d, maxDistance, h)) return false;
    hit = ToHit(world, c.index, h);
    return true;
}

void Queries::SphereCastAll(const World& world, Vec3 o, float radius, Vec3 d, float maxDistance,
                            LayerMask mask, QueryTriggers triggers, std::vector<QueryHit>& hits) {
    hits.clear();
    if (!Unit(d) || !(maxDistance >= 0) || !(radius >= 0)) return;
    const Filter filter{world, mask, triggers};
    const Aabb swept = SweptBounds(o, d, maxDistance, radius);
    world.broadphase().Query(swept, [&](std::uint32_t id) {
        const ColliderRecord& rec = world.colliderAt(id);
        if (!Hits(rec.bounds.Expanded(radius), o, d, maxDistance)) return;
        if (!filter.Accepts(rec, id)) return;
        ShapeHit h;
        if (SweepSphere(rec.shape, o, radius, d, maxDistance, h)) hits.push_back(ToHit(world, id, h));
    });
    SortHits(hits);
}

void Queries::OverlapSphere(const World& world, Vec3 center, float radius, LayerMask mask,
                            QueryTriggers triggers, std::vector<ColliderHandle>& found) {
    found.clear();
    if (!(radius >= 0)) return;
    const Filter filter{world, mask, triggers};
    const Shape probe = Shape::Sphere(center, radius);
    const Aabb box = probe.Bounds();
    world.broadphase().Query(box, [&](std::uint32_t id) {
        const ColliderRecord& rec = world.colliderAt(id);
        if (filter.Accepts(rec, id) && Overlaps(probe, rec.shape)) found.push_back(world.HandleOf(id));
    });
    std::sort(found.begin(), found.end(),
              [](const ColliderHandle& a, const ColliderHandle& b) { return a.index < b.index; });
}

}  // namespace physics

}  // namespace platform
