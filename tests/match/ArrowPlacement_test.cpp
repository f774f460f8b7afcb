#include "match/ArrowPlacement.h"

#include <gtest/gtest.h>

// Canvas 1280 x 720: the arrows sit on a frame at 90% of the half sizes
// (576, 324) and point from the centre towards the bot.
using namespace platform;

TEST(ArrowPlacementTest, OnTheFrameTowardsTheBot) {
    const Vec2 half{640, 360};
    struct Case {
        Vec3 screen;
        Vec2 at;
        float degrees;
    } cases[] = {
        {{640, 2000, 5}, {0, 324}, 0},                  // above
        {{5000, 360, 5}, {576, 0}, -90},                // right
        {{640, -900, 5}, {0, -324}, 180},               // below
        {{-3000, 360, 5}, {-576, 0}, 90},               // left
        {{1640, 1360, 5}, {324, 324}, -45},             // up and right: the top edge first
        {{-360, 310, -5}, {-135.38f, -324}, -202.68f},  // behind the camera: mirrored
    };
    for (const Case& c : cases) {
        const ArrowPlacement a = ArrowPlacement::Compute(c.screen, half);
        EXPECT_NEAR(a.position.x, c.at.x, 0.05f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(a.position.y, c.at.y, 0.05f) << c.screen.x << "," << c.screen.y;
        float d = a.degrees - c.degrees;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        EXPECT_NEAR(d, 0, 0.01f) << c.screen.x << "," << c.screen.y;
    }
}
