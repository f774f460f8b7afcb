#include "platform/render/VisibilityGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {
std::int64_t KeyOf(Vec3 center) {
    const auto cx = static_cast<std::int64_t>(std::floor(center.x / VisibilityGrid::kCellSize));
    const auto cz = static_cast<std::int64_t>(std::floor(center.z / VisibilityGrid::kCellSize));
    return (cx << 32) ^ (cz & 0xffffffff);
}
}  // namespace

void VisibilityGrid::Insert(MeshRenderer* r, Vec3 center, float radius, int layer, bool visible) {
    const auto [it, added] = index_.try_emplace(KeyOf(center), static_cast<int>(cells_.size()));
    if (added) cells_.emplace_back();
    Cell& cell = cells_[static_cast<std::size_t>(it->second)];
    if (cell.members.empty()) {
        cell.lo = cell.hi = center;
        cell.maxRadius = radius;
        cell.layers = 0;
    } else {
        cell.lo = glm::min(cell.lo, center);
        cell.hi = glm::max(cell.hi, center);
        cell.maxRadius = std::max(cell.maxRadius, radius);
    }
    cell.layers |= CameraView::LayerBit(layer);
    cell.visibleCount += visible ? 1 : 0;
    r->cell_ = it->second;
    r->cellSlot_ = static_cast<int>(cell.members.size());
    cell.members.push_back(r);
}

void VisibilityGrid::Remove(MeshRenderer* r, bool visible) {
    Cell& cell = cells_[static_cast<std::size_t>(r->cell_)];
    MeshRenderer* last = cell.members.back();
    cell.members[static_cast<std::size_t>(r->cellSlot_)] = last;
    last->cellSlot_ = r->cellSlot_;
    cell.members.pop_back();
    cell.visibleCount -= visible ? 1 : 0;
    r->cell_ = r->cellSlot_ = -1;
}

void VisibilityGrid::MarkChanged(const MeshRenderer* r, bool visible) {
    cells_[static_cast<std::size_t>(r->cell_)].visibleCount += visible ? 1 : -1;
}

VisibilityGrid::Verdict VisibilityGrid::Judge(const Cell& cell, const std::vector<CameraView>& views) {
    const Vec3 center = (cell.lo + cell.hi) * 0.5f;
    const float spread = glm::length(cell.hi - cell.lo) * 0.5f;
    const float reach = spread + cell.maxRadius;
    bool noneSeen = true;
    for (const CameraView& v : views) {
        const CameraView::Region region = v.Judge(center, spread, reach, cell.layers);
        if (region == CameraView::Region::AllSeen) return Verdict::AllSeen;
        if (region == CameraView::Region::Undecided) noneSeen = false;
    }
    return noneSeen ? Verdict::NoneSeen : Verdict::Undecided;
}

}  // namespace platform
