#include "app/looks/LabelLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Box = LabelLayout::Box;

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<float> lifts;
};
}  // namespace

TEST(LabelLayoutTest, LaterBoxesRiseJustClearOfEarlierOnes) {
    const float g = LabelLayout::kGap;
    const std::vector<Case> cases{
        {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {0, 0}},
        {"touching edges do not cover", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {0, 0}},
        {"one on another", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {0, 5 + g}},
        {"a later box below an earlier one still goes up", {{0, 10, 10, 20}, {0, 5, 10, 15}}, {0, 15 + g}},
        {"three on one spot stack",
         {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}},
         {0, 10 + g, 20 + 2 * g}},
        {"rising clear of one runs into the next",
         {{0, 0, 10, 10}, {0, 12, 10, 20}, {0, 2, 10, 9}},
         {0, 0, 18 + g}},
    };
    for (const Case& c : cases) {
        const std::vector<float> lifts = LabelLayout::Lifts(c.boxes);
        ASSERT_EQ(lifts.size(), c.lifts.size()) << c.what;
        for (std::size_t i = 0; i < lifts.size(); ++i)
            EXPECT_FLOAT_EQ(lifts[i], c.lifts[i]) << c.what << " #" << i;
    }
}

TEST(LabelLayoutTest, ACrowdEndsWithNoTwoBoxesCovering) {
    std::vector<Box> crowd;
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>((i * 7) % 25), y = static_cast<float>((i * 5) % 13);
        crowd.push_back({x, y, x + 30, y + 8});
    }
    const std::vector<float> lifts = LabelLayout::Lifts(crowd);
    EXPECT_EQ(lifts.front(), 0.0f) << "the first (the player's) never moves";
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i].bottom += lifts[i];
        crowd[i].top += lifts[i];
    }
    for (std::size_t i = 0; i < crowd.size(); ++i)
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            EXPECT_FALSE(Overlap(crowd[i], crowd[j])) << i << ", " << j;
}
