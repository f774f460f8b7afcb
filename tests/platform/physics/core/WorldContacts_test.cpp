// Contacts found by the world's step: the Enter/Stay/Exit sequence, who takes
// part, and that the grid finds exactly what comparing every pair finds.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/physics/core/World.h"

using namespace platform;

using namespace physics;

namespace {

std::string Describe(const std::vector<ContactEvent>& events) {
    std::ostringstream out;
    for (const ContactEvent& e : events)
        out << "EnStEx"[2 * static_cast<int>(e.phase)] << "EnStEx"[2 * static_cast<int>(e.phase) + 1]
            << e.a.index << "-" << e.b.index << " ";
    return out.str();
}

ColliderDesc Sphere(Vec3 at, float r, bool trigger = false) {
    ColliderDesc d;
    d.shape = Shape::Sphere(at, r);
    d.isTrigger = trigger;
    return d;
}

}  // namespace

TEST(WorldContactsTest, EnterOnFirstStepThenStayThenExit) {
    World world;
    const ColliderHandle wall = world.AddCollider(Sphere({0, 0, 0}, 1));
    const ColliderHandle probe = world.AddCollider(Sphere({5, 0, 0}, 0.5f, true));
    std::vector<std::string> seen;
    for (float x : {5.0f, 1.2f, 1.0f, 0.9f, 3.0f, 4.0f}) {
        world.SetShape(probe, Shape::Sphere({x, 0, 0}, 0.5f));
        world.Step(0.02f);
        seen.push_back(Describe(world.events()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "En0-1 ", "St0-1 ", "St0-1 ", "Ex0-1 ", ""}));
    EXPECT_EQ(world.events().size(), 0u);
    EXPECT_FALSE(world.Touching(wall, probe));
}

TEST(WorldContactsTest, WhoTakesPart) {
    struct Case {
        const char* name;
        bool firstTrigger, secondTrigger;
        std::uint32_t firstGroup, secondGroup;
        bool reportSolid;
        bool secondMoving;
        bool layersApart;  // the second on a layer set not to meet the first's
        bool expectContact;
    };
    const Case cases[] = {
        {"trigger and solid", true, false, 0, 0, false, false, false, true},
        {"two triggers", true, true, 0, 0, false, false, false, true},
        {"two solids", false, false, 0, 0, false, false, false, false},
        {"two static solids, solid contacts wanted", false, false, 0, 0, true, false, false, false},
        {"solid and moving solid, solid contacts wanted", false, false, 0, 0, true, true, false, true},
        {"parts of one body", true, false, 7, 7, false, false, false, false},
        {"different bodies", true, false, 7, 8, false, false, false, true},
        {"trigger and solid on layers set apart", true, false, 0, 0, false, false, true, false},
        {"two triggers on layers set apart", true, true, 0, 0, false, false, true, false},
        {"moving solids on layers set apart", false, false, 0, 0, true, true, true, false},
    };
    for (const Case& c : cases) {
        World::Settings settings;
        settings.reportSolidContacts = c.reportSolid;
        World world(settings);
        ColliderDesc a = Sphere({0, 0, 0}, 1, c.firstTrigger);
        a.group = c.firstGroup;
        ColliderDesc b = Sphere({1, 0, 0}, 1, c.secondTrigger);
        b.group = c.secondGroup;
        b.moving = c.secondMoving;
        if (c.layersApart) {
            b.layer = 9;
            world.SetLayersCollide(0, 9, false);
        }
        world.AddCollider(a);
        world.AddCollider(b);
        world.Step(0.02f);
        EXPECT_EQ(world.events().size(), c.expectContact ? 1u : 0u) << c.name;
    }
}

TEST(WorldContactsTest, DisablingEndsContactsAtOnceAndKeepsItOutOfEverything) {
    World world;
    const ColliderHandle trigger = world.AddCollider(Sphere({0, 0, 0}, 1, true));
    const ColliderHandle other = world.AddCollider(Sphere({1, 0, 0}, 1));
    world.Step(0.02f);
    ASSERT_EQ(Describe(world.events()), "En0-1 ");

    std::vector<ContactEvent> exits;
    world.SetEnabled(other, false, &exits);
    EXPECT_EQ(Describe(exits), "Ex0-1 ");
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
        EXPECT_EQ(Describe(world.events()), "") << "a disabled collider takes part in nothing";
    }
    world.SetEnabled(other, true);
    world.Step(0.02f);
    EXPECT_EQ(Describe(world.events()), "En0-1 ");

    exits.clear();
    world.RemoveCollider(trigger, &exits);
    EXPECT_EQ(Describe(exits), "Ex0-1 ");
    world.Step(0.02f);
    EXPECT_EQ(Describe(world.events()), "");
    EXPECT_FALSE(world.IsValid(trigger));
}

TEST(WorldContactsTest, TurningASolidIntoATriggerStartsContactsAndBackEndsThem) {
    World world;
    const ColliderHandle prop = world.AddCollider(Sphere({0, 0, 0}, 1));
    world.AddCollider(Sphere({1, 0, 0}, 1));
    world.Step(0.02f);
    EXPECT_EQ(Describe(world.events()), "");
    world.SetTrigger(prop, true);
    world.Step(0.02f);
    EXPECT_EQ(Describe(world.events()), "En0-1 ");
    world.SetTrigger(prop, false);
    world.Step(0.02f);
    EXPECT_EQ(Describe(world.events()), "Ex0-1 ");
}

// A crowd of moving triggers among static props, small and large (the large
// ones sit outside the grid's cells): the grid must report exactly what the
// all-pairs reference reports, step after step, and two runs with one seed
// must agree to the byte.
TEST(WorldContactsTest, GridMatchesAllPairsAndRunsRepeatExactly) {
    // bigWorld: thousands of props far off, never touched, which put the
    // grid's movers apart and turn on the prefetching pair search.
    auto run = [](BroadphaseKind kind, bool bigWorld = false) {
        World::Settings settings;
        settings.broadphase = kind;
        settings.cellSize = 2.0f;
        World world(settings);
        std::mt19937 rng(99);
        std::uniform_real_distribution<float> pos(-30, 30);
        std::uniform_real_distribution<float> size(0.2f, 1.5f);
        for (int i = 0; i < 300; ++i) {
            ColliderDesc d;
            const Vec3 at{pos(rng), 0, pos(rng)};
            if (i % 3 == 0)
                d.shape = Shape::Box(at, math::FromEuler({0, pos(rng) * 6, 0}), {size(rng), 1, size(rng)});
            else if (i % 3 == 1)
                d.shape = Shape::Sphere(at, size(rng));
            else
                d.shape = Shape::Capsule(at - Vec3{0, 1, 0}, at + Vec3{0, 1, 0}, size(rng));
            if (i % 50 == 0) d.shape = Shape::Box(at, math::Identity(), {20, 1, 0.5f});  // long walls
            world.AddCollider(d);
        }
        std::vector<ColliderHandle> movers;
        std::vector<Vec3> at;
        for (int i = 0; i < 20; ++i) {
            at.push_back({pos(rng), 0, pos(rng)});
            movers.push_back(world.AddCollider(Sphere(at.back(), 1.5f, true)));
        }
        for (int i = 0; bigWorld && i < 8200; ++i)
            world.AddCollider(
                Sphere({1000.0f + static_cast<float>(i % 90) * 3, 0, static_cast<float>(i / 90) * 3}, 1));
        std::ostringstream log;
        std::uniform_real_distribution<float> step(-1, 1);
        for (int s = 0; s < 60; ++s) {
            for (std::size_t m = 0; m < movers.size(); ++m) {
                at[m] += Vec3{step(rng), 0, step(rng)};
                world.SetShape(movers[m], Shape::Sphere(at[m], 1.5f));
            }
            if (s == 30) world.SetEnabled(movers[3], false);
            world.Step(0.02f);
            log << Describe(world.events()) << "\n";
        }
        return log.str();
    };
    const std::string grid = run(BroadphaseKind::Grid);
    EXPECT_EQ(grid, run(BroadphaseKind::AllPairs));
    EXPECT_EQ(grid, run(BroadphaseKind::Grid));
    EXPECT_EQ(grid, run(BroadphaseKind::Grid, true));
    EXPECT_GT(std::count(grid.begin(), grid.end(), 'E'), 50) << "the scene must really produce contacts";
}
