// Stacks screen rectangles so that none covers another: the first keeps its
// place, each later one rises just above whatever it would cover. Used for
// the name labels over a crowd of characters.
#pragma once
#include <vector>

class LabelLayout {
public:
    struct Box {
        float left, bottom, right, top;  // screen units, y up
    };
    static constexpr float kGap = 2.0f;

    // How far up each box must go, in the order given (earlier boxes win).
    static std::vector<float> Lifts(const std::vector<Box>& boxes);
};
