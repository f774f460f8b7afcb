#include "platform/physics/core/Broadphase.h"

#include "platform/physics/core/Types.h"

namespace platform {

namespace physics {

Broadphase::Broadphase(BroadphaseKind kind, float cellSize)
    : kind_(kind), grid_(cellSize), moving_(cellSize * 2) {}

void Broadphase::Insert(std::uint32_t id, const Aabb& bounds) {
    if (kind_ == BroadphaseKind::Grid) {
        if (!grid_.Contains(id) && !moving_.Contains(id)) ++items_;
        moving_.Remove(id);
        grid_.Insert(id, bounds);
        return;
    }
    if (id >= position_.size()) {
        position_.resize(id + 1, kNoIndex);
        bounds_.resize(id + 1);
    }
    bounds_[id] = bounds;
    if (position_[id] != kNoIndex) return;
    position_[id] = static_cast<std::uint32_t>(all_.size());
    all_.push_back(id);
}

void Broadphase::Move(std::uint32_t id, const Aabb& bounds, bool mover) {
    if (kind_ != BroadphaseKind::Grid) {
        Insert(id, bounds);
        return;
    }
    if (!moving_.Contains(id) && (!mover || items_ < kSplitFrom)) {
        grid_.Move(id, bounds);
        return;
    }
    grid_.Remove(id);
    moving_.Move(id, bounds);
}

void Broadphase::Settle(std::uint32_t id, const Aabb& bounds) {
    if (kind_ == BroadphaseKind::Grid && moving_.Contains(id)) Insert(id, bounds);
}

void Broadphase::Remove(std::uint32_t id) {
    if (kind_ == BroadphaseKind::Grid) {
        if (grid_.Contains(id) || moving_.Contains(id)) --items_;
        grid_.Remove(id);
        moving_.Remove(id);
        return;
    }
    if (id >= position_.size() || position_[id] == kNoIndex) return;
    const std::uint32_t last = all_.back();
    all_[position_[id]] = last;
    position_[last] = position_[id];
    all_.pop_back();
    position_[id] = kNoIndex;
}

}  // namespace physics

}  // namespace platform
