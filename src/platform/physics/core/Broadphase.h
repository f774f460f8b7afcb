// The broadphase the world uses: the hash grid, or every collider against
// every other. The second exists as the reference that the grid's figures are
// measured against, and as a check that both give the same contacts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/core/SpatialGrid.h"

namespace physics {

enum class BroadphaseKind : std::uint8_t { Grid, AllPairs };

class Broadphase {
public:
    Broadphase(BroadphaseKind kind, float cellSize);

    BroadphaseKind kind() const { return kind_; }
    void Insert(std::uint32_t id, const Aabb& bounds);
    void Move(std::uint32_t id, const Aabb& bounds);
    void Remove(std::uint32_t id);

    // visit(id) for every item whose bounds overlap `bounds`.
    template <typename Visit>
    void Query(const Aabb& bounds, Visit&& visit) const {
        if (kind_ == BroadphaseKind::Grid) {
            grid_.Query(bounds, visit);
            return;
        }
        for (std::uint32_t id : all_)
            if (bounds_[id].Overlaps(bounds)) visit(id);
    }

    // Memory hints for a query to come (see SpatialGrid).
    void PrefetchCells(const Aabb& bounds) const {
        if (kind_ == BroadphaseKind::Grid) grid_.PrefetchCells(bounds);
    }
    void PrefetchEntries(const Aabb& bounds) const {
        if (kind_ == BroadphaseKind::Grid) grid_.PrefetchEntries(bounds);
    }

    // Candidates along a ray, nearest cells first:
    // visit(id, itemBounds, cellEnter) -> bool (false ends the walk).
    template <typename Visit>
    void WalkRay(Vec3 origin, Vec3 direction, float maxDistance, Visit&& visit) const {
        if (kind_ == BroadphaseKind::Grid) {
            grid_.WalkRay(origin, direction, maxDistance, visit);
            return;
        }
        for (std::uint32_t id : all_)
            if (!visit(id, bounds_[id], 0.0f)) return;
    }

private:
    BroadphaseKind kind_;
    SpatialGrid grid_;
    std::vector<std::uint32_t> all_;       // all-pairs only
    std::vector<std::uint32_t> position_;  // where each id sits in all_
    std::vector<Aabb> bounds_;             // by id
};

}  // namespace physics
