// The broadphase the world uses: the hash grid, or every collider against
// every other. The second exists as the reference that the grid's figures are
// measured against, and as a check that both give the same contacts.
//
// In a big world the grid is two grids: one for colliders at rest, packed
// once and only read, and a small one for the movers (characters, triggers
// that follow them: colliders moved by their owners rather than by a body,
// which join it on their first move; its cells are twice as wide, as movers
// are few and roam the whole map). They then update memory that stays in
// the caches. Bodies' colliders stay in the first grid: a map's props all
// settle at the start, and a second grid of their size would only cost
// memory. A small world stays in the caches anyway and keeps one grid.
// Queries visit both, so the order of their visits is not the order of one
// grid: callers sort what they find (as the world does).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/core/SpatialGrid.h"

namespace platform {

namespace physics {

enum class BroadphaseKind : std::uint8_t { Grid, AllPairs };

class Broadphase {
public:
    Broadphase(BroadphaseKind kind, float cellSize);

    BroadphaseKind kind() const { return kind_; }
    void Insert(std::uint32_t id, const Aabb& bounds);
    // A mover (moved by its owner, not by the world's bodies) joins the grid
    // of moving colliders in a big world.
    void Move(std::uint32_t id, const Aabb& bounds, bool mover = false);
    void Remove(std::uint32_t id);
    // It has come to rest where it is (a body that fell asleep).
    void Settle(std::uint32_t id, const Aabb& bounds);

    // visit(id) for every item whose bounds overlap `bounds` (or
    // visit(id, itemBounds), see SpatialGrid::Query).
    template <typename Visit>
    void Query(const Aabb& bounds, Visit&& visit) const {
        if (kind_ == BroadphaseKind::Grid) {
            grid_.Query(bounds, visit);
            moving_.Query(bounds, visit);
            return;
        }
        for (std::uint32_t id : all_)
            if (bounds_[id].Overlaps(bounds)) SpatialGrid::VisitItem(visit, id, bounds_[id]);
    }

    // Memory hints for a query to come (see SpatialGrid).
    void PrefetchCells(const Aabb& bounds) const {
        if (kind_ != BroadphaseKind::Grid) return;
        grid_.PrefetchCells(bounds);
        moving_.PrefetchCells(bounds);
    }
    void PrefetchEntries(const Aabb& bounds) const {
        if (kind_ != BroadphaseKind::Grid) return;
        grid_.PrefetchEntries(bounds);
        moving_.PrefetchEntries(bounds);
    }

    // Candidates along a ray, nearest cells first:
    // visit(id, itemBounds, cellEnter) -> bool (false ends the walk).
    template <typename Visit>
    void WalkRay(Vec3 origin, Vec3 direction, float maxDistance, Visit&& visit) const {
        if (kind_ == BroadphaseKind::Grid) {
            // Each walk ends on its own: a visitor that has seen enough of one
            // grid's cells may still find something nearer in the other's.
            grid_.WalkRay(origin, direction, maxDistance, visit);
            moving_.WalkRay(origin, direction, maxDistance, visit);
            return;
        }
        for (std::uint32_t id : all_)
            if (!visit(id, bounds_[id], 0.0f)) return;
    }

private:
    BroadphaseKind kind_;
    SpatialGrid grid_;    // at rest
    SpatialGrid moving_;  // moved since it last settled
    // Colliders in the grids; from kSplitFrom on, movers go to moving_.
    static constexpr std::size_t kSplitFrom = 8192;
    std::size_t items_ = 0;
    std::vector<std::uint32_t> all_;       // all-pairs only
    std::vector<std::uint32_t> position_;  // where each id sits in all_
    std::vector<Aabb> bounds_;             // by id
};

}  // namespace physics

}  // namespace platform
