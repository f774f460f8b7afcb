// Scene queries against a world: nearest hit, layer masks, triggers, and the
// grid giving exactly the answers of testing every collider.
#include "platform/physics/core/Queries.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform;

using namespace physics;

namespace {

ColliderDesc At(Shape shape, int layer, bool trigger = false) {
    ColliderDesc d;
    d.shape = shape;
    d.layer = layer;
    d.isTrigger = trigger;
    return d;
}

// Along +z from the origin: a trigger sphere on layer 3 at 10, a box on layer
// 9 at 20, a capsule on layer 1 at 30.
struct Lane {
    World world;
    ColliderHandle trigger, box, capsule;
    Lane() {
        trigger = world.AddCollider(At(Shape::Sphere({0, 0, 10}, 1), 3, true));
        box = world.AddCollider(At(Shape::Box({0, 0, 20}, math::Identity(), {1, 1, 1}), 9));
        capsule = world.AddCollider(At(Shape::Capsule({0, -1, 30}, {0, 1, 30}, 0.5f), 1));
    }
};

}  // namespace

TEST(QueriesTest, RaycastFindsTheNearestHitThatTheMaskAndTriggerFlagAllow) {
    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggers triggers;
        float maxDistance;
        float expected;  // -1: no hit
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"everything", kAllLayers, QueryTriggers::Collide, inf, 9},
        {"triggers ignored", kAllLayers, QueryTriggers::Ignore, inf, 19},
        {"props only", LayerBit(9), QueryTriggers::Collide, inf, 19},
        {"capsule layer", LayerBit(1), QueryTriggers::Collide, inf, 29.5f},
        {"too short", kAllLayers, QueryTriggers::Ignore, 18, -1},
        {"empty mask", 0, QueryTriggers::Collide, inf, -1},
    };
    Lane lane;
    for (const Case& c : cases) {
        QueryHit hit;
        const bool got =
            Queries::Raycast(lane.world, {0, 0, 0}, {0, 0, 5}, c.maxDistance, c.mask, c.triggers, hit);
        EXPECT_EQ(got, c.expected >= 0) << c.name;
        if (got) {
            EXPECT_NEAR(hit.distance, c.expected, 1e-4f) << c.name;
            EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << c.name;
        }
    }
}

TEST(QueriesTest, RaycastAllAndSweepsListHitsNearestFirst) {
    Lane lane;
    std::vector<QueryHit> hits;
    Queries::RaycastAll(lane.world, {0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, lane.trigger);
    EXPECT_EQ(hits[1].collider, lane.box);
    EXPECT_EQ(hits[2].collider, lane.capsule);

    // A sweep passing diagonally beside the lane comes within 1.7 of the box's
    // edge, 2.0 of the capsule and 2.1 of the sphere: radius 1.8 touches the
    // box alone, at its edge. With a mask, only what the mask allows.
    Queries::SphereCastAll(lane.world, {2.2f, 2.2f, 0}, 1.8f, {0, 0, 1}, 100, kAllLayers,
                           QueryTriggers::Collide, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, lane.box);
    EXPECT_NEAR(hits[0].point.x, 1, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 1, 1e-4f);
    Queries::SphereCastAll(lane.world, {1.0f, 0, 0}, 2, {0, 0, 1}, 100, LayerBit(3) | LayerBit(1),
                           QueryTriggers::Collide, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, lane.trigger);
    EXPECT_EQ(hits[1].collider, lane.capsule);
}

TEST(QueriesTest, OverlapSphereAndSingleColliderRays) {
    Lane lane;
    std::vector<ColliderHandle> found;
    Queries::OverlapSphere(lane.world, {0, 0, 15}, 5.5f, kAllLayers, QueryTriggers::Collide, found);
    EXPECT_EQ(found, (std::vector<ColliderHandle>{lane.trigger, lane.box}));
    Queries::OverlapSphere(lane.world, {0, 0, 15}, 5.5f, kAllLayers, QueryTriggers::Ignore, found);
    EXPECT_EQ(found, (std::vector<ColliderHandle>{lane.box}));

    QueryHit hit;
    EXPECT_TRUE(Queries::RaycastCollider(lane.world, lane.capsule, {0, 0, 0}, {0, 0, 1}, 1000, hit));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-4f);  // what lies in front does not matter
    lane.world.SetEnabled(lane.capsule, false);
    EXPECT_FALSE(Queries::RaycastCollider(lane.world, lane.capsule, {0, 0, 0}, {0, 0, 1}, 1000, hit));
}

// Random scenes, random queries: the grid's answers equal the all-pairs ones.
TEST(QueriesTest, GridAnswersEqualAllPairsAnswers) {
    World::Settings gridSettings;
    gridSettings.cellSize = 3;
    World::Settings allSettings;
    allSettings.broadphase = BroadphaseKind::AllPairs;
    World grid(gridSettings);
    World all(allSettings);
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> pos(-40, 40);
    std::uniform_real_distribution<float> size(0.2f, 3);
    // Far off, enough small props that the grid keeps its movers apart (as
    // big maps do); they cannot change the answers near the origin.
    for (int i = 0; i < 8200; ++i) {
        const ColliderDesc filler = At(
            Shape::Sphere({2000.0f + static_cast<float>(i % 90) * 3, 0, static_cast<float>(i / 90) * 3}, 1),
            0);
        grid.AddCollider(filler);
        all.AddCollider(filler);
    }
    for (int i = 0; i < 400; ++i) {
        const Vec3 at{pos(rng), pos(rng) * 0.05f, pos(rng)};
        Shape s = i % 2 ? Shape::Sphere(at, size(rng))
                        : Shape::Box(at, math::FromEuler({pos(rng), pos(rng), 0}),
                                     {size(rng), size(rng), size(rng)});
        if (i % 97 == 0) s = Shape::Box(at, math::Identity(), {60, 0.5f, 1});  // too big for cells
        const ColliderDesc d = At(s, i % 4, i % 5 == 0);
        const ColliderHandle h = grid.AddCollider(d);
        all.AddCollider(d);
        // A third of them move, so that the answers come from colliders at
        // rest and from moving ones alike.
        if (i % 3 == 0) {
            s.center += Vec3{pos(rng) * 0.1f, 0, pos(rng) * 0.1f};
            grid.SetShape(h, s);
            all.SetShape(h, s);
        }
    }
    std::normal_distribution<float> dir(0, 1);
    int nonEmpty = 0;
    for (int q = 0; q < 300; ++q) {
        const Vec3 o{pos(rng), pos(rng) * 0.1f, pos(rng)};
        const Vec3 d{dir(rng), dir(rng) * 0.2f, dir(rng)};
        const float maxDistance = q % 3 == 0 ? std::numeric_limits<float>::infinity() : 30.0f;
        const LayerMask mask = q % 4 == 0 ? LayerBit(1) | LayerBit(2) : kAllLayers;
        QueryHit a, b;
        const bool ga = Queries::Raycast(grid, o, d, maxDistance, mask, QueryTriggers::Collide, a);
        ASSERT_EQ(ga, Queries::Raycast(all, o, d, maxDistance, mask, QueryTriggers::Collide, b)) << q;
        if (ga) {
            EXPECT_EQ(a.collider, b.collider) << q;
            EXPECT_EQ(a.distance, b.distance) << q;
        }
        std::vector<QueryHit> ha, hb;
        Queries::SphereCastAll(grid, o, 1.5f, d, maxDistance, mask, QueryTriggers::Ignore, ha);
        Queries::SphereCastAll(all, o, 1.5f, d, maxDistance, mask, QueryTriggers::Ignore, hb);
        ASSERT_EQ(ha.size(), hb.size()) << q;
        for (std::size_t i = 0; i < ha.size(); ++i) EXPECT_EQ(ha[i].collider, hb[i].collider) << q;
        Queries::RaycastAll(grid, o, d, maxDistance, mask, QueryTriggers::Collide, ha);
        Queries::RaycastAll(all, o, d, maxDistance, mask, QueryTriggers::Collide, hb);
        ASSERT_EQ(ha.size(), hb.size()) << q;
        std::vector<ColliderHandle> oa, ob;
        Queries::OverlapSphere(grid, o, 4, mask, QueryTriggers::Collide, oa);
        Queries::OverlapSphere(all, o, 4, mask, QueryTriggers::Collide, ob);
        EXPECT_EQ(oa, ob) << q;
        nonEmpty += ga + !ha.empty() + !oa.empty();
    }
    EXPECT_GT(nonEmpty, 200);
}

TEST(QueriesTest, StraightDownInfiniteRayFindsTheGround) {
    World world;
    const ColliderHandle ground =
        world.AddCollider(At(Shape::Box({0, -1, 0}, math::Identity(), {500, 1, 500}), 0));
    world.AddCollider(At(Shape::Sphere({3, 0, 3}, 1), 0));
    QueryHit hit;
    ASSERT_TRUE(Queries::Raycast(world, {10, 50, 10}, {0, -1, 0}, std::numeric_limits<float>::infinity(),
                                 kAllLayers, QueryTriggers::Collide, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 50, 1e-4f);
}
