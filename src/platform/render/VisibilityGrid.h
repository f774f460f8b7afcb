// Resting renderers sorted into square cells on the ground plane, so that the
// visibility pass answers for a whole cell when a camera surely sees all of it
// or none of it, and tests renderers one by one only in the cells on the edge
// of a view. A cell's bounds only grow while it has members: a renderer that
// leaves keeps the answer safe, just less often decisive.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class MeshRenderer;
class CameraView;

class VisibilityGrid {
public:
    // Renderers bigger than this are kept out of the cells (they would make
    // their cell undecided for every camera).
    static constexpr float kCellSize = 16.0f;

    struct Cell {
        std::vector<MeshRenderer*> members;
        Vec3 lo{0, 0, 0}, hi{0, 0, 0};  // bounds of the members' centres
        float maxRadius = 0;
        std::uint64_t layers = 0;  // CameraView::LayerBit of every member
        int visibleCount = 0;      // members now marked visible
    };

    void Insert(MeshRenderer* r, Vec3 center, float radius, int layer, bool visible);
    void Remove(MeshRenderer* r, bool visible);
    // Counts a member's change of mark.
    void MarkChanged(const MeshRenderer* r, bool visible);

    enum class Verdict { AllSeen, NoneSeen, Undecided };
    static Verdict Judge(const Cell& cell, const std::vector<CameraView>& views);
    std::vector<Cell>& cells() { return cells_; }

private:
    std::vector<Cell> cells_;
    std::unordered_map<std::int64_t, int> index_;
};

}  // namespace platform
