// Uniform grid over the ground plane (x and z; every cell is a column of
// unlimited height, since the game is played on a plane). Items are inserted
// into every cell their bounds touch, with a copy of their bounds, so that a
// query rejects most candidates without touching anything else; an item that
// would cover more than maxCellsPerItem cells (the ground, long walls) sits in
// a short list that every query visits instead. Items that do not move cost
// nothing, so a scene of 20 000 resting props does not pay for them each step.
//
// Queries visit each item at most once. They must not be nested: a visitor may
// not query the same grid again (collect first, then work).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/physics/core/Aabb.h"

namespace platform {

namespace physics {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 4.0f, int maxCellsPerItem = 64);

    float cellSize() const { return cellSize_; }
    void Insert(std::uint32_t id, const Aabb& bounds);
    // Cheap when the item stays in the same cells.
    void Move(std::uint32_t id, const Aabb& bounds);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < items_.size() && items_[id].present; }
    // Whether the cells lie in one array (see cells_) rather than a table.
    bool denseCells() const { return dense_; }

    // visit(id) once for every item whose bounds overlap `bounds`; a visitor
    // that takes (id, itemBounds) is given the bounds the grid holds too.
    template <typename Visit>
    void Query(const Aabb& bounds, Visit&& visit) const;
    template <typename Visit>
    static void VisitItem(Visit& visit, std::uint32_t id, const Aabb& bounds) {
        if constexpr (std::is_invocable_v<Visit&, std::uint32_t, const Aabb&>)
            visit(id, bounds);
        else
            visit(id);
    }

    // Hints for a query that will come soon with these bounds, in two stages
    // a little apart: first the cells' table slots, then their entries (which
    // needs the slots). A caller with a list of queries runs them ahead.
    void PrefetchCells(const Aabb& bounds) const;
    void PrefetchEntries(const Aabb& bounds) const;

    // Walks the cells along a ray (unit direction), nearest first, calling
    // visit(id, itemBounds, cellEnter) for each item not seen before, where
    // cellEnter is the ray distance at which the current cell begins; a visitor
    // that returns false ends the walk. The big items come first, with
    // cellEnter 0.
    template <typename Visit>
    void WalkRay(Vec3 origin, Vec3 direction, float maxDistance, Visit&& visit) const;

private:
    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    struct Item {
        CellRange cells;
        bool present = false;
        bool big = false;
        std::uint32_t bigSlot = 0;
    };
    struct Entry {
        Aabb bounds;
        std::uint32_t id;
    };
    // One slot of the open-addressing table: the cell's key and where its
    // entries sit in entries_, so that a look-up costs one slot and one run of
    // entries. Cells are kept when they empty so that steady motion over a map
    // allocates nothing.
    struct Cell {
        std::uint64_t key;
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };

    static std::uint64_t Key(int x, int z) {
        // Offset so that no real cell packs to the empty key.
        const auto ux = static_cast<std::uint32_t>(x) ^ 0x80000000u;
        const auto uz = static_cast<std::uint32_t>(z) ^ 0x80000000u;
        return (std::uint64_t{ux} << 32) | uz;
    }
    CellRange RangeOf(const Aabb& b) const {
        CellRange r{CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
        if (anyOccupied_) {
            // Nothing lives outside the occupied cells, so never walk beyond them.
            r.x0 = std::max(r.x0, occupied_.x0);
            r.z0 = std::max(r.z0, occupied_.z0);
            r.x1 = std::min(r.x1, occupied_.x1);
            r.z1 = std::min(r.z1, occupied_.z1);
        }
        return r;
    }
    int CellOf(float v) const {
        constexpr float kCellLimit = 1073741824.0f;  // 2^30 cells either way: far beyond any map
        const float c = std::floor(v * inverseCell_);
        if (!(c > -kCellLimit)) return -static_cast<int>(kCellLimit);  // also NaN
        if (c > kCellLimit) return static_cast<int>(kCellLimit);
        return static_cast<int>(c);
    }
    void AddToCells(std::uint32_t id, const CellRange& r, const Aabb& bounds);
    void RemoveFromCells(std::uint32_t id, const CellRange& r);
    void UpdateInCells(std::uint32_t id, const CellRange& r, const Aabb& bounds);
    static constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (cells_.size() - 1);
    }
    static int KeyX(std::uint64_t key) {
        return static_cast<int>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u);
    }
    static int KeyZ(std::uint64_t key) {
        return static_cast<int>(static_cast<std::uint32_t>(key) ^ 0x80000000u);
    }
    const Cell* DenseCell(int x, int z) const {
        const auto cx = static_cast<std::uint64_t>(static_cast<long long>(x) - denseX0_);
        const auto cz = static_cast<std::uint64_t>(static_cast<long long>(z) - denseZ0_);
        if (cx >= denseColumns_ || cz >= denseRows_) return nullptr;
        return &cells_[cx * denseRows_ + cz];
    }
    const Cell* FindCell(int x, int z) const {
        if (dense_) return DenseCell(x, z);
        const std::uint64_t key = Key(x, z);
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            if (cells_[i].key == key) return &cells_[i];
            if (cells_[i].key == kEmptyKey) return nullptr;
        }
    }
    Cell* FindCell(int x, int z) { return const_cast<Cell*>(std::as_const(*this).FindCell(x, z)); }
    Cell& CellForInsert(int x, int z);
    void GrowTable();
    // The dense layout over `r` and some room around it, if it is not mostly
    // empty; false leaves the layout as it was.
    bool TryDense(const CellRange& r);
    void MakeHashed(std::size_t slots);
    // A full cell moves its entries to the end of entries_ with twice the
    // room; the runs it leaves behind are reclaimed once they are most of it.
    void Widen(Cell& cell);
    void Compact();
    std::uint32_t NextMark() const;
    bool Mark(std::uint32_t id, std::uint32_t mark) const {
        if (marks_[id] == mark) return false;
        marks_[id] = mark;
        return true;
    }

    float cellSize_;
    float inverseCell_;
    int maxCellsPerItem_;
    std::vector<Item> items_;
    std::vector<std::uint32_t> big_;
    std::vector<Aabb> bigBounds_;  // beside big_, in its order
    // The cells, in one of two layouts of the same records. Dense: an array
    // over a rectangle holding every occupied cell, columns of z one after
    // the other, so that finding a cell is an index and the cells of a query
    // lie side by side. Hashed: an open-addressing table (a power of two
    // long) for worlds where that rectangle would be mostly empty (an item
    // far from the rest). A cell's entries and their order are the same in
    // both, so queries visit the same items in the same order.
    std::vector<Cell> cells_;
    bool dense_ = false;
    long long denseX0_ = 0, denseZ0_ = 0;
    std::uint64_t denseColumns_ = 0, denseRows_ = 0;
    std::size_t cellCount_ = 0;  // cells that ever held an entry
    // The entries of every cell, each cell's in one run: a query reads
    // contiguous memory rather than a separate allocation per cell.
    std::vector<Entry> entries_;
    std::size_t unusedEntries_ = 0;  // room left behind by widened cells
    // Cells that ever held an item: queries and rays are clipped to it.
    CellRange occupied_;
    bool anyOccupied_ = false;
    mutable std::vector<std::uint32_t> marks_;  // rays only
    mutable std::uint32_t mark_ = 0;
};

template <typename Visit>
void SpatialGrid::Query(const Aabb& bounds, Visit&& visit) const {
    for (std::size_t i = 0; i < big_.size(); ++i)
        if (bigBounds_[i].Overlaps(bounds)) VisitItem(visit, big_[i], bigBounds_[i]);
    if (!anyOccupied_) return;
    const CellRange r = RangeOf(bounds);
    // Cell numbers this small are exact as floats, and then an item starts in
    // an earlier column than x exactly when min.x / cellSize < x.
    constexpr int kExact = 1 << 24;
    const bool exact = r.x0 > -kExact && r.x1 < kExact && r.z0 > -kExact && r.z1 < kExact;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const Cell* cell = FindCell(x, z);
            if (!cell) continue;
            const auto fx = static_cast<float>(x);
            const auto fz = static_cast<float>(z);
            const Entry* e = entries_.data() + cell->begin;
            for (const Entry* end = e + cell->size; e != end; ++e) {
                if (!e->bounds.Overlaps(bounds)) continue;
                // An item in several cells is visited in the first of them
                // that the query walks (lowest x, then lowest z): the same
                // order as skipping repeats, without a mark per item.
                const bool seen = exact ? (x != r.x0 && e->bounds.min.x * inverseCell_ < fx) ||
                                              (z != r.z0 && e->bounds.min.z * inverseCell_ < fz)
                                        : (x != r.x0 && CellOf(e->bounds.min.x) < x) ||
                                              (z != r.z0 && CellOf(e->bounds.min.z) < z);
                if (!seen) VisitItem(visit, e->id, e->bounds);
            }
        }
}

template <typename Visit>
void SpatialGrid::WalkRay(Vec3 o, Vec3 d, float maxDistance, Visit&& visit) const {
    const std::uint32_t mark = NextMark();
    for (std::size_t i = 0; i < big_.size(); ++i)
        if (!visit(big_[i], bigBounds_[i], 0.0f)) return;
    if (!anyOccupied_) return;
    // Clip the ray to the occupied rectangle.
    const float minX = static_cast<float>(occupied_.x0) * cellSize_;
    const float maxX = static_cast<float>(occupied_.x1 + 1) * cellSize_;
    const float minZ = static_cast<float>(occupied_.z0) * cellSize_;
    const float maxZ = static_cast<float>(occupied_.z1 + 1) * cellSize_;
    float t0 = 0;
    float t1 = maxDistance;
    auto clip = [&](float origin, float dir, float lo, float hi) {
        if (std::abs(dir) < 1e-12f) return origin >= lo && origin <= hi;
        float a = (lo - origin) / dir;
        float b = (hi - origin) / dir;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(o.x, d.x, minX, maxX) || !clip(o.z, d.z, minZ, maxZ)) return;
    const Vec3 start = o + d * t0;
    int x = std::clamp(CellOf(start.x), occupied_.x0, occupied_.x1);
    int z = std::clamp(CellOf(start.z), occupied_.z0, occupied_.z1);
    const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    const int stepZ = d.z > 0 ? 1 : (d.z < 0 ? -1 : 0);
    constexpr float kFar = 3.4e38f;
    const float deltaX = stepX ? cellSize_ / std::abs(d.x) : kFar;
    const float deltaZ = stepZ ? cellSize_ / std::abs(d.z) : kFar;
    float nextX = stepX ? (static_cast<float>(x + (stepX > 0)) * cellSize_ - o.x) / d.x : kFar;
    float nextZ = stepZ ? (static_cast<float>(z + (stepZ > 0)) * cellSize_ - o.z) / d.z : kFar;
    float enter = t0;
    for (;;) {
        if (const Cell* cell = FindCell(x, z))
            for (std::uint32_t i = cell->begin, end = cell->begin + cell->size; i != end; ++i)
                if (Mark(entries_[i].id, mark) && !visit(entries_[i].id, entries_[i].bounds, enter)) return;
        if (stepX == 0 && stepZ == 0) return;  // straight up or down: one column
        if (nextX < nextZ) {
            enter = nextX;
            x += stepX;
            nextX += deltaX;
        } else {
            enter = nextZ;
            z += stepZ;
            nextZ += deltaZ;
        }
        if (enter > t1 || x < occupied_.x0 || x > occupied_.x1 || z < occupied_.z0 || z > occupied_.z1)
            return;
    }
}

}  // namespace physics

}  // namespace platform
