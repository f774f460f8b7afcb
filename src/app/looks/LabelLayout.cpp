#include "app/looks/LabelLayout.h"

#include <algorithm>

namespace {
bool Overlap(const LabelLayout::Box& a, const LabelLayout::Box& b, float lift) {
    return a.left < b.right && b.left < a.right && a.bottom + lift < b.top && b.bottom < a.top + lift;
}
}  // namespace

std::vector<float> LabelLayout::Lifts(const std::vector<Box>& boxes) {
    std::vector<float> lifts(boxes.size(), 0.0f);
    std::vector<Box> placed;
    placed.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        float lift = 0;
        // Each pass clears at least one placed box for good, since boxes only rise.
        for (std::size_t pass = 0; pass <= placed.size(); ++pass) {
            float above = lift;
            for (const Box& p : placed)
                if (Overlap(b, p, lift)) above = std::max(above, p.top - b.bottom + kGap);
            if (above == lift) break;
            lift = above;
        }
        lifts[i] = lift;
        placed.push_back({b.left, b.bottom + lift, b.right, b.top + lift});
    }
    return lifts;
}
