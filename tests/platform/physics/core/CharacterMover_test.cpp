// The character mover: blocked by walls, sliding along them, grounded on the
// floor, and not blocked by what should not block it.
#include "platform/physics/core/CharacterMover.h"

#include <gtest/gtest.h>

using namespace platform;

using namespace physics;

namespace {

// Tests the character mover directly on a physics world, without the engine or components. Each
// test builds a fresh Scene with a floor, a wall on layer 8 and a capsule in group 1, moves the
// capsule and checks where the world has put it. The mover writes the new position into the world,
// so successive moves add up.
struct Scene {
    World world;
    ColliderHandle character;
    ColliderHandle wall;

    Scene() {
        ColliderDesc ground;
        ground.shape = Shape::Box({0, -1, 0}, math::Identity(), {100, 1, 100});
        world.AddCollider(ground);
        ColliderDesc w;
        w.shape = Shape::Box({5, 1, 0}, math::Identity(), {0.5f, 1, 20});  // face at x = 4.5
        w.layer = 8;
        wall = world.AddCollider(w);
        ColliderDesc c;
        // The core runs from y = 0.5 to 1.5, so with the radius the capsule spans 0 to 2 and its
        // centre rests at y = 1.
        c.shape = Shape::Capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f);  // standing on the ground
        c.group = 1;
        c.moving = true;
        character = world.AddCollider(c);
    }
    Vec3 Position() const { return world.collider(character).shape.center; }
    MoveResult Walk(Vec3 step, int times) {
        MoveResult r;
        // Only the last step's result is returned; the position carries the sum.
        for (int i = 0; i < times; ++i) r = CharacterMover::Move(world, character, step);
        return r;
    }
};

}  // namespace

TEST(CharacterMoverTest, MovesFreelyAndStaysGroundedOnTheFloor) {
    Scene s;
    const MoveResult r = CharacterMover::Move(s.world, s.character, {1, 0, 2});
    EXPECT_NEAR(r.moved.x, 1, 1e-5f);
    EXPECT_NEAR(r.moved.z, 2, 1e-5f);
    EXPECT_TRUE(r.grounded());
    EXPECT_FALSE(r.flags & kCollidedSides);
}

TEST(CharacterMoverTest, StoppedByAWallEvenWhenMovingFast) {
    Scene s;
    const MoveResult r = CharacterMover::Move(s.world, s.character, {10, 0, 0});
    EXPECT_NEAR(s.Position().x, 4.0f, 1e-3f);  // radius 0.5 from the face
    EXPECT_TRUE(r.flags & kCollidedSides);
    EXPECT_TRUE(r.grounded());
}

TEST(CharacterMoverTest, SlidesAlongAWallItRunsInto) {
    Scene s;
    // Forty steps of 0.2 ask for 8 units on each axis: x is held at 4 by the wall, while z gets
    // all 8.
    s.Walk({0.2f, 0, 0.2f}, 40);  // diagonally into the wall
    EXPECT_NEAR(s.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(s.Position().z, 8.0f, 1e-3f) << "the motion along the wall is kept";
}

TEST(CharacterMoverTest, PassesWhatDoesNotBlockIt) {
    struct Case {
        const char* name;
        bool trigger;
        std::uint32_t group;
        bool ignoreLayers;
        bool disabled;
    };
    for (const Case& c :
         {Case{"trigger", true, 0, false, false}, Case{"own collider", false, 1, false, false},
          Case{"ignored layers", false, 0, true, false}, Case{"disabled", false, 0, false, true}}) {
        Scene s;
        s.world.SetTrigger(s.wall, c.trigger);
        // Group 1 is the character's own, which makes the wall count as part of it.
        s.world.SetGroup(s.wall, c.group);
        if (c.ignoreLayers) s.world.SetLayersCollide(0, 8, false);
        if (c.disabled) s.world.SetEnabled(s.wall, false);
        CharacterMover::Move(s.world, s.character, {10, 0, 0});
        // The wall ends at x = 5.5, so reaching 10 means passing right through it.
        EXPECT_NEAR(s.Position().x, 10.0f, 1e-3f) << c.name;
    }
}

TEST(CharacterMoverTest, NotGroundedInTheAirAndLandsOnTheFloor) {
    Scene s;
    CharacterMover::Move(s.world, s.character, {0, 3, 0});
    // A zero step leaves the capsule in place and just reports whether it stands on something.
    MoveResult r = CharacterMover::Move(s.world, s.character, {0, 0, 0});
    EXPECT_FALSE(r.grounded());
    r = CharacterMover::Move(s.world, s.character, {0, -10, 0});
    EXPECT_TRUE(r.grounded());
    EXPECT_NEAR(s.Position().y, 1.0f, 1e-3f);
}
