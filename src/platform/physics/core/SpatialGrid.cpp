#include "platform/physics/core/SpatialGrid.h"

#include <algorithm>

namespace physics {
namespace {
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
constexpr float kCellLimit = 1073741824.0f;  // 2^30 cells either way: far beyond any map
}  // namespace

SpatialGrid::SpatialGrid(float cellSize, int maxCellsPerItem)
    : cellSize_(cellSize > 0 ? cellSize : 1.0f),
      inverseCell_(1.0f / cellSize_),
      maxCellsPerItem_(std::max(1, maxCellsPerItem)) {
    keys_.assign(64, kEmptyKey);
    bucketOf_.assign(64, 0);
}

std::uint64_t SpatialGrid::Key(int x, int z) {
    // Offset so that no real cell packs to the empty key.
    const auto ux = static_cast<std::uint32_t>(x) ^ 0x80000000u;
    const auto uz = static_cast<std::uint32_t>(z) ^ 0x80000000u;
    return (std::uint64_t{ux} << 32) | uz;
}

int SpatialGrid::CellOf(float v) const {
    const float c = std::floor(v * inverseCell_);
    if (!(c > -kCellLimit)) return -static_cast<int>(kCellLimit);  // also NaN
    if (c > kCellLimit) return static_cast<int>(kCellLimit);
    return static_cast<int>(c);
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& b) const {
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

std::size_t SpatialGrid::Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys_.size() - 1);
}

std::uint32_t SpatialGrid::FindBucket(int x, int z) const {
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        if (keys_[i] == key) return bucketOf_[i];
        if (keys_[i] == kEmptyKey) return kNoBucket;
    }
}

const std::vector<SpatialGrid::Entry>* SpatialGrid::Bucket(int x, int z) const {
    const std::uint32_t b = FindBucket(x, z);
    return b == kNoBucket ? nullptr : &buckets_[b];
}

std::vector<SpatialGrid::Entry>& SpatialGrid::BucketForInsert(int x, int z) {
    if ((buckets_.size() + 1) * 2 > keys_.size()) GrowTable();
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        if (keys_[i] == key) return buckets_[bucketOf_[i]];
        if (keys_[i] == kEmptyKey) {
            keys_[i] = key;
            bucketOf_[i] = static_cast<std::uint32_t>(buckets_.size());
            return buckets_.emplace_back();
        }
    }
}

void SpatialGrid::GrowTable() {
    std::vector<std::uint64_t> oldKeys = std::move(keys_);
    std::vector<std::uint32_t> oldBuckets = std::move(bucketOf_);
    keys_.assign(oldKeys.size() * 2, kEmptyKey);
    bucketOf_.assign(oldKeys.size() * 2, 0);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t j = 0; j < oldKeys.size(); ++j) {
        if (oldKeys[j] == kEmptyKey) continue;
        std::size_t i = Home(oldKeys[j]);
        while (keys_[i] != kEmptyKey) i = (i + 1) & mask;
        keys_[i] = oldKeys[j];
        bucketOf_[i] = oldBuckets[j];
    }
}

void SpatialGrid::AddToCells(std::uint32_t id, const CellRange& r, const Aabb& bounds) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) BucketForInsert(x, z).push_back({bounds, id});
}

void SpatialGrid::UpdateInCells(std::uint32_t id, const CellRange& r, const Aabb& bounds) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::uint32_t b = FindBucket(x, z);
            if (b == kNoBucket) continue;
            for (Entry& e : buckets_[b])
                if (e.id == id) e.bounds = bounds;
        }
}

void SpatialGrid::RemoveFromCells(std::uint32_t id, const CellRange& r) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::uint32_t b = FindBucket(x, z);
            if (b == kNoBucket) continue;
            std::vector<Entry>& bucket = buckets_[b];
            auto it = std::find_if(bucket.begin(), bucket.end(), [id](const Entry& e) { return e.id == id; });
            if (it == bucket.end()) continue;
            *it = bucket.back();
            bucket.pop_back();
        }
}

void SpatialGrid::Insert(std::uint32_t id, const Aabb& bounds) {
    if (id >= items_.size()) {
        items_.resize(id + 1);
        marks_.resize(id + 1, 0);
    }
    Item& item = items_[id];
    if (item.present) Remove(id);
    item.present = true;
    const CellRange r{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
    const long long count = (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.z1) - r.z0 + 1);
    if (count > maxCellsPerItem_) {
        item.big = true;
        item.bounds = bounds;
        item.bigSlot = static_cast<std::uint32_t>(big_.size());
        big_.push_back(id);
        return;
    }
    item.big = false;
    item.cells = r;
    if (!anyOccupied_) {
        occupied_ = r;
        anyOccupied_ = true;
    } else {
        occupied_.x0 = std::min(occupied_.x0, r.x0);
        occupied_.z0 = std::min(occupied_.z0, r.z0);
        occupied_.x1 = std::max(occupied_.x1, r.x1);
        occupied_.z1 = std::max(occupied_.z1, r.z1);
    }
    AddToCells(id, r, bounds);
}

void SpatialGrid::Move(std::uint32_t id, const Aabb& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    Item& item = items_[id];
    const CellRange r{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
    const long long count = (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.z1) - r.z0 + 1);
    if (item.big && count > maxCellsPerItem_) {
        item.bounds = bounds;
        return;
    }
    if (!item.big && r.x0 == item.cells.x0 && r.z0 == item.cells.z0 && r.x1 == item.cells.x1 &&
        r.z1 == item.cells.z1) {
        UpdateInCells(id, r, bounds);  // same cells: only the copies of the bounds change
        return;
    }
    Remove(id);
    Insert(id, bounds);
}

void SpatialGrid::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Item& item = items_[id];
    if (item.big) {
        const std::uint32_t last = big_.back();
        big_[item.bigSlot] = last;
        items_[last].bigSlot = item.bigSlot;
        big_.pop_back();
    } else {
        RemoveFromCells(id, item.cells);
    }
    item = Item{};
}

std::uint32_t SpatialGrid::NextMark() const {
    if (++mark_ == 0) {
        // After four billion queries the marks wrap: start them afresh.
        std::fill(marks_.begin(), marks_.end(), 0);
        mark_ = 1;
    }
    return mark_;
}

}  // namespace physics
