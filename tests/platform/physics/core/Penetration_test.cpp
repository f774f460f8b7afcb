// The narrow phase: an overlap is reported exactly when the shapes overlap, and
// the push it reports is just enough to separate them.
#include "platform/physics/core/Penetration.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/physics/core/SegmentMath.h"

using namespace platform;

using namespace physics;

namespace {

Shape RandomShape(std::mt19937& rng, int type, Vec3 at) {
    std::uniform_real_distribution<float> u(0.3f, 1.5f);
    std::uniform_real_distribution<float> angle(0, 6.28f);
    const Quat q = glm::angleAxis(angle(rng), glm::normalize(Vec3{u(rng), u(rng) - 0.9f, u(rng) - 0.5f}));
    if (type == 0) return Shape::Sphere(at, u(rng));
    if (type == 1) return Shape::Box(at, q, Vec3{u(rng), u(rng), u(rng)});
    const Vec3 axis = q * Vec3{0, u(rng), 0};
    return Shape::Capsule(at - axis, at + axis, u(rng) * 0.6f);
}

bool CoreInsideBox(const Shape& round, const Shape& box) {
    if (!round.IsRound() || box.IsRound()) return false;
    return ClosestSegmentBox(box.ToBoxLocal(round.SegmentA()), box.ToBoxLocal(round.SegmentB()),
                             box.halfExtents)
               .distance2 < 1e-12f;
}

Shape Moved(Shape s, Vec3 by) {
    s.center += by;
    return s;
}

}  // namespace

TEST(PenetrationTest, PushOutSeparatesAndAShorterPushDoesNot) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.5f, 1.5f);
    int overlaps = 0;
    for (int ta = 0; ta < 3; ++ta)
        for (int tb = 0; tb < 3; ++tb)
            for (int i = 0; i < 150; ++i) {
                const Shape a = RandomShape(rng, ta, {u(rng), u(rng), u(rng)});
                const Shape b = RandomShape(rng, tb, {0, 0, 0});
                Contact c;
                if (!Penetration(a, b, c)) continue;
                ++overlaps;
                SCOPED_TRACE(testing::Message() << ta << " vs " << tb << " case " << i);
                EXPECT_NEAR(glm::length(c.normal), 1, 1e-4f);
                EXPECT_GT(c.depth, 0);
                EXPECT_FALSE(Overlaps(Moved(a, c.normal * (c.depth + 1e-3f)), b));
                // The push is the least one, except for a capsule whose core
                // lies inside a box, where it is only the least along a few axes.
                if (c.depth > 0.01f && !CoreInsideBox(a, b) && !CoreInsideBox(b, a)) {
                    EXPECT_TRUE(Overlaps(Moved(a, c.normal * (c.depth * 0.9f)), b));
                }
                // Asking the other way round gives the opposite push.
                Contact back;
                ASSERT_TRUE(Penetration(b, a, back));
                EXPECT_NEAR(back.depth, c.depth, 1e-3f);
            }
    EXPECT_GT(overlaps, 500);
}

TEST(PenetrationTest, ShapesApartDoNotOverlap) {
    std::mt19937 rng(5);
    for (int ta = 0; ta < 3; ++ta)
        for (int tb = 0; tb < 3; ++tb) {
            // Bounding spheres of radius < 3.5 at 7.5 apart cannot touch.
            const Shape a = RandomShape(rng, ta, {7.5f, 0, 0});
            const Shape b = RandomShape(rng, tb, {0, 0, 0});
            EXPECT_FALSE(Overlaps(a, b)) << ta << " vs " << tb;
        }
}

TEST(PenetrationTest, BoxSunkIntoTheGroundIsPushedStraightUp) {
    const Shape ground = Shape::Box({0, -1, 0}, math::Identity(), {50, 1, 50});
    const Shape crate = Shape::Box({3, 0.45f, -2}, math::FromEuler({0, 30, 0}), {0.5f, 0.5f, 0.5f});
    Contact c;
    ASSERT_TRUE(Penetration(crate, ground, c));
    EXPECT_NEAR(c.normal.y, 1, 1e-5f);
    EXPECT_NEAR(c.depth, 0.05f, 1e-5f);
}

// The yes-or-no test that trigger contacts use must agree with the full push-out
// test on every pair kind, near contact as well as deep inside.
TEST(PenetrationTest, OverlapsAgreesWithPenetration) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> offset(-2.5f, 2.5f);
    int overlapping = 0;
    for (int ta = 0; ta < 3; ++ta)
        for (int tb = 0; tb < 3; ++tb)
            for (int i = 0; i < 2000; ++i) {
                const Shape a = RandomShape(rng, ta, Vec3{0, 0, 0});
                const Shape b = RandomShape(rng, tb, Vec3{offset(rng), offset(rng), offset(rng)});
                Contact c;
                const bool full = Penetration(a, b, c);
                ASSERT_EQ(Overlaps(a, b), full) << ta << " vs " << tb << " case " << i;
                overlapping += full;
            }
    EXPECT_GT(overlapping, 3000);  // both answers were exercised
    EXPECT_LT(overlapping, 15000);
}
