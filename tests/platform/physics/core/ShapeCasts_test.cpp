// Ray casts and sphere sweeps against single shapes, checked against a slow
// reference that marches along the ray and asks the shape's closest point.
#include "platform/physics/core/ShapeCasts.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/physics/core/SegmentMath.h"

using namespace platform;

using namespace physics;

namespace {

Vec3 RandomUnit(std::mt19937& rng) {
    std::normal_distribution<float> n(0, 1);
    for (;;) {
        const Vec3 v{n(rng), n(rng), n(rng)};
        if (glm::length2(v) > 1e-4f) return glm::normalize(v);
    }
}

Shape RandomShape(std::mt19937& rng, int type) {
    std::uniform_real_distribution<float> u(0.3f, 2.0f);
    if (type == 0) return Shape::Sphere(Vec3{0.5f, -0.2f, 0.1f}, u(rng));
    if (type == 1)
        return Shape::Box(Vec3{0.2f, 0.1f, -0.3f}, glm::angleAxis(u(rng) * 2, RandomUnit(rng)),
                          Vec3{u(rng), u(rng), u(rng)});
    const Vec3 axis = RandomUnit(rng) * u(rng);
    return Shape::Capsule(-axis, axis, u(rng) * 0.7f);
}

// First distance along the ray (in steps of `step`) at which the point comes
// within `radius` of the shape; -1 if none within maxDistance.
float MarchedDistance(const Shape& s, Vec3 o, Vec3 d, float radius, float maxDistance, float step) {
    for (float t = 0; t <= maxDistance; t += step) {
        const Vec3 p = o + d * t;
        if (glm::length(p - s.ClosestPoint(p)) <= radius + 1e-5f) return t;  // rotation leaves noise
    }
    return -1;
}

}  // namespace

TEST(ShapeCastsTest, RaysAndSweepsMatchAMarchingReferenceForEveryShape) {
    std::mt19937 rng(7);
    const float step = 0.002f;
    int hits = 0;
    for (int type = 0; type < 3; ++type) {
        for (int i = 0; i < 120; ++i) {
            const Shape s = RandomShape(rng, type);
            const Vec3 origin = RandomUnit(rng) * 6.0f;
            // Aim roughly at the shape, so that about half the rays hit.
            const Vec3 dir = glm::normalize(s.center - origin + RandomUnit(rng) * 2.5f);
            for (float radius : {0.0f, 0.4f}) {
                ShapeHit hit;
                const bool got = radius == 0 ? RaycastShape(s, origin, dir, 20, hit)
                                             : SweepSphere(s, origin, radius, dir, 20, hit);
                const float expected = MarchedDistance(s, origin, dir, radius, 20, step);
                SCOPED_TRACE(testing::Message() << "type " << type << " case " << i << " radius " << radius);
                ASSERT_EQ(got, expected >= 0);
                if (!got) continue;
                ++hits;
                EXPECT_NEAR(hit.distance, expected, 2 * step);
                // The point lies on the surface, one sphere radius from the
                // sphere's centre at the hit, and the normal faces outwards.
                const Vec3 centre = origin + dir * hit.distance;
                EXPECT_NEAR(glm::length(hit.point - s.ClosestPoint(hit.point)), 0, 1e-3f);
                EXPECT_NEAR(glm::length(centre - hit.point), radius, 1e-3f);
                EXPECT_NEAR(glm::length(hit.normal), 1, 1e-4f);
                EXPECT_LT(glm::dot(hit.normal, dir), 1e-4f);
            }
        }
    }
    EXPECT_GT(hits, 150);  // the table really exercises hits, not only misses
}

TEST(ShapeCastsTest, RayStartingInsideAShapeDoesNotHitIt) {
    for (const Shape& s : {Shape::Sphere({0, 0, 0}, 1), Shape::Box({0, 0, 0}, math::Identity(), {1, 1, 1}),
                           Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f)}) {
        ShapeHit hit;
        EXPECT_FALSE(RaycastShape(s, {0.1f, 0.2f, 0}, {1, 0, 0}, 100, hit));
    }
}

TEST(ShapeCastsTest, SphereSweepHitsTheSideOfABox) {
    const Shape box = Shape::Box({0, 0, 0}, math::Identity(), {1, 2, 1});
    ShapeHit hit;
    ASSERT_TRUE(SweepSphere(box, {-5, 0.5f, 0}, 0.5f, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, -1, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    // Too short to reach it.
    EXPECT_FALSE(SweepSphere(box, {-5, 0.5f, 0}, 0.5f, {1, 0, 0}, 3.4f, hit));
    // Passing beside the box within the sphere's radius still touches an edge.
    ASSERT_TRUE(SweepSphere(box, {-5, 0, 1.3f}, 0.5f, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.point.z, 1, 1e-5f);
}

TEST(ShapeCastsTest, SweepThatStartsOverlappingHitsAtDistanceZeroFacingBack) {
    const Shape sphere = Shape::Sphere({0, 0, 0}, 1);
    ShapeHit hit;
    ASSERT_TRUE(SweepSphere(sphere, {1.2f, 0, 0}, 0.5f, {0, 0, 1}, 10, hit));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_NEAR(hit.point.x, 1, 1e-5f);
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

TEST(ShapeCastsTest, ClosestSegmentBoxMatchesDenseSampling) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-3, 3);
    const Vec3 half{1, 0.5f, 2};
    for (int i = 0; i < 300; ++i) {
        const Vec3 a{u(rng), u(rng), u(rng)};
        const Vec3 b{u(rng), u(rng), u(rng)};
        const SegmentBoxClosest c = ClosestSegmentBox(a, b, half);
        float sampled = 1e30f;
        for (int k = 0; k <= 2000; ++k) {
            const Vec3 p = a + (b - a) * (static_cast<float>(k) / 2000);
            sampled = std::min(sampled, glm::length2(p - glm::clamp(p, -half, half)));
        }
        EXPECT_LE(c.distance2, sampled + 1e-5f) << i;
        EXPECT_NEAR(std::sqrt(c.distance2), std::sqrt(sampled), 5e-3f) << i;
    }
}
