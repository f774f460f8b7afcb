// Rigid bodies in the world: falling, resting, sleeping, waking, kinematic.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "platform/physics/core/World.h"

using namespace platform;

using namespace physics;

namespace {

struct Scene {
    World world;
    ColliderHandle ground;

    Scene() {
        ColliderDesc g;
        g.shape = Shape::Box({0, -1, 0}, math::Identity(), {100, 1, 100});  // top at y = 0
        ground = world.AddCollider(g);
    }

    // A unit crate whose body sits at its centre.
    BodyHandle Crate(Vec3 at, bool kinematic = false) {
        BodyDesc b;
        b.position = at;
        b.isKinematic = kinematic;
        const BodyHandle body = world.AddBody(b);
        ColliderDesc c;
        c.shape = Shape::Box(at, math::Identity(), {0.5f, 0.5f, 0.5f});
        world.Attach(world.AddCollider(c), body);
        return body;
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(0.02f);
    }
};

}  // namespace

TEST(WorldBodiesTest, FallsOntoTheGroundAndRestsOnIt) {
    Scene s;
    const BodyHandle crate = s.Crate({0, 1.5f, 0});  // bottom 1 unit above the ground
    s.Run(10);
    EXPECT_LT(s.world.body(crate).position.y, 1.5f);
    EXPECT_LT(s.world.body(crate).velocity.y, 0);
    s.Run(100);
    EXPECT_NEAR(s.world.body(crate).position.y, 0.5f, 0.01f);
    EXPECT_NEAR(s.world.body(crate).velocity.y, 0, 1e-3f);
    EXPECT_TRUE(s.world.body(crate).sleeping);
    EXPECT_TRUE(s.world.movedBodies().empty()) << "a sleeping body costs nothing";
}

TEST(WorldBodiesTest, KinematicBodiesStayWhereTheyArePut) {
    Scene s;
    const BodyHandle crate = s.Crate({2, 3, 0}, true);
    s.Run(50);
    EXPECT_EQ(s.world.body(crate).position, Vec3(2, 3, 0));
    // Made dynamic again (a prop returning), it falls into place.
    s.world.SetBodyKinematic(crate, false);
    s.Run(100);
    EXPECT_NEAR(s.world.body(crate).position.y, 0.5f, 0.01f);
    EXPECT_NEAR(s.world.body(crate).position.x, 2, 1e-5f);
}

TEST(WorldBodiesTest, SleepingBodyWakesWhenItsSupportGoes) {
    Scene s;
    const BodyHandle crate = s.Crate({0, 0.5f, 0});
    s.Run(20);
    ASSERT_TRUE(s.world.body(crate).sleeping);
    s.world.SetEnabled(s.ground, false);
    s.Run(10);
    EXPECT_FALSE(s.world.body(crate).sleeping);
    EXPECT_LT(s.world.body(crate).position.y, 0.3f);
}

TEST(WorldBodiesTest, RestsOnKinematicBodiesWithoutSleepingAndIgnoresOtherDynamicOnes) {
    Scene s;
    const BodyHandle platform = s.Crate({0, 2, 0}, true);
    const BodyHandle rider = s.Crate({0, 3.2f, 0});
    const BodyHandle other = s.Crate({5, 0.5f, 0});
    const BodyHandle through = s.Crate({5, 2, 0});  // dynamic bodies do not stack
    s.Run(100);
    EXPECT_NEAR(s.world.body(rider).position.y, 3.0f, 0.01f);
    EXPECT_FALSE(s.world.body(rider).sleeping);
    EXPECT_NEAR(s.world.body(through).position.y, 0.5f, 0.01f);
    EXPECT_NEAR(s.world.body(other).position.y, 0.5f, 0.01f);
    EXPECT_EQ(s.world.body(platform).position, Vec3(0, 2, 0));
}

TEST(WorldBodiesTest, MassHasALowerBound) {
    Scene s;
    BodyDesc d;
    d.mass = 0;
    EXPECT_GT(s.world.body(s.world.AddBody(d)).mass, 0);
}

TEST(WorldBodiesTest, TriggerCollidersOfABodyFallThroughTheGround) {
    Scene s;
    BodyDesc b;
    b.position = {0, 0.5f, 0};
    const BodyHandle body = s.world.AddBody(b);
    ColliderDesc c;
    c.shape = Shape::Box(b.position, math::Identity(), {0.5f, 0.5f, 0.5f});
    c.isTrigger = true;
    s.world.Attach(s.world.AddCollider(c), body);
    s.Run(20);
    EXPECT_LT(s.world.body(body).position.y, 0.0f);
}

TEST(WorldBodiesTest, OnlyWokenBodiesStepAcrossManySlots) {
    Scene s;
    std::vector<BodyHandle> crates;
    for (int i = 0; i < 130; ++i) crates.push_back(s.Crate({static_cast<float>(i) * 1.5f - 97, 0.5f, 0}));
    s.Run(20);
    for (const BodyHandle c : crates) ASSERT_TRUE(s.world.body(c).sleeping);

    // A new body in a freed slot (without colliders yet), and a sleeper
    // pushed upwards: both step, nobody else does.
    s.world.RemoveBody(crates[70]);
    BodyDesc lone;
    lone.position = {10, 5, 4};
    const BodyHandle dropped = s.world.AddBody(lone);
    ASSERT_EQ(dropped.index, crates[70].index);
    s.world.SetBodyVelocity(crates[129], {0, 3, 0});
    s.Run(1);
    std::vector<std::uint32_t> moved;
    for (const BodyHandle b : s.world.movedBodies()) moved.push_back(b.index);
    EXPECT_EQ(moved, (std::vector<std::uint32_t>{crates[70].index, crates[129].index}));
    s.Run(100);
    EXPECT_LT(s.world.body(dropped).position.y, 0.0f) << "nothing holds a body without colliders";
    EXPECT_NEAR(s.world.body(crates[129]).position.y, 0.5f, 0.01f);
    EXPECT_TRUE(s.world.body(crates[129]).sleeping);
}

TEST(WorldBodiesTest, SettleEndsWhereSteppingWouldAndReportsNoContacts) {
    // Falling, resting, sunk into the ground, and one that a trigger overlaps.
    const Vec3 starts[] = {{0, 0.5f, 0}, {3, 1.5f, 0}, {6, 4.0f, 2}, {9, 0.2f, -3}, {12, 2.0f, 5}};
    Scene settled, stepped;
    std::vector<BodyHandle> a, b;
    for (const Vec3 at : starts) {
        a.push_back(settled.Crate(at));
        b.push_back(stepped.Crate(at));
    }
    for (Scene* s : {&settled, &stepped}) {
        ColliderDesc mouth;
        mouth.shape = Shape::Sphere({12, 1.2f, 5}, 0.6f);
        mouth.isTrigger = true;
        s->world.AddCollider(mouth);
    }
    std::vector<BodyHandle> moved;
    settled.world.Settle(0.02f, 200, moved);
    stepped.Run(200);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(settled.world.body(a[i]).position, stepped.world.body(b[i]).position) << i;
        EXPECT_TRUE(settled.world.body(a[i]).sleeping) << i;
    }
    std::vector<std::uint32_t> movedSlots;
    for (const BodyHandle h : moved) movedSlots.push_back(h.index);
    EXPECT_TRUE(std::is_sorted(movedSlots.begin(), movedSlots.end()));
    EXPECT_EQ(std::adjacent_find(movedSlots.begin(), movedSlots.end()), movedSlots.end());
    for (const std::size_t i : {1, 2, 3, 4})
        EXPECT_NE(std::find(movedSlots.begin(), movedSlots.end(), a[i].index), movedSlots.end()) << i;

    EXPECT_EQ(settled.world.contactCount(), 0u);
    settled.world.Step(0.02f);
    ASSERT_EQ(settled.world.events().size(), 1u) << "the first real step finds the overlap";
    EXPECT_EQ(settled.world.events()[0].phase, ContactPhase::Enter);
    EXPECT_TRUE(settled.world.movedBodies().empty());
}

// An emptied world gives its room back on ReleaseRoom (a stress map's records
// and grid are megabytes) and only then: the layers it was told stay.
TEST(WorldRoomTest, AnEmptiedWorldGivesBackItsRoomAndKeepsItsLayers) {
    const auto inUse = [] { return mallinfo2().uordblks; };
    World world;
    world.SetLayersCollide(3, 4, false);
    const std::size_t before = inUse();
    std::vector<ColliderHandle> colliders;
    std::vector<BodyHandle> bodies;
    for (int i = 0; i < 20000; ++i) {
        ColliderDesc c;
        c.shape = Shape::Box({static_cast<float>(i % 200) * 2, 0, static_cast<float>(i / 200) * 2},
                             math::Identity(), {0.5f, 0.5f, 0.5f});
        colliders.push_back(world.AddCollider(c));
        if (i % 2) {
            bodies.push_back(world.AddBody({}));
            world.Attach(colliders.back(), bodies.back());
        }
    }
    world.Step(0.02f);
    const std::size_t grown = inUse() - before;
    world.ReleaseRoom();  // not empty: nothing happens
    EXPECT_EQ(world.colliderSlots(), colliders.size());
    for (ColliderHandle c : colliders) world.RemoveCollider(c);
    for (BodyHandle b : bodies) world.RemoveBody(b);
    ASSERT_TRUE(world.empty());
    const ColliderHandle old = colliders.front();
    colliders = {};
    bodies = {};
    world.ReleaseRoom();
    const std::size_t left = inUse() > before ? inUse() - before : 0;
    // Kept, it is all of it (3.2 of 3.0 MB here); released, about 0.4 MB
    // of malloc's own lists stays. Under a sanitizer's allocator the C
    // library's heap figures stay at zero, and only the rest is checked.
    if (grown > 0) {
        EXPECT_LT(left, grown / 4) << "bytes kept of " << grown;
    }
    EXPECT_FALSE(world.LayersCollide(3, 4));
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_EQ(world.AddCollider({}).index, 0u);
}
