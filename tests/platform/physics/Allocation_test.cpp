// The physics step allocates nothing once its buffers have grown: counted by
// replacing the global allocator for this test program.
#include "PhysicsScene.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/core/World.h"
#include "support/CountingAllocator.h"

using namespace platform;

namespace {

// Counts contacts without allocating.
class Counter : public Component {
public:
    int calls = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

}  // namespace

TEST(AllocationTest, WorldStepAllocatesNothingInSteadyState) {
    using namespace physics;
    World world;
    for (int i = 0; i < 400; ++i) {
        ColliderDesc d;
        d.shape = Shape::Box({(i % 20) * 2.0f, 0, (i / 20) * 2.0f}, math::Identity(), {0.5f, 0.5f, 0.5f});
        world.AddCollider(d);
    }
    std::vector<ColliderHandle> movers;
    for (int i = 0; i < 10; ++i) {
        ColliderDesc d;
        d.shape = Shape::Sphere({0, 0, 0}, 1.5f);
        d.isTrigger = true;
        movers.push_back(world.AddCollider(d));
    }
    auto run = [&](int from, int to) {
        for (int s = from; s < to; ++s) {
            for (std::size_t m = 0; m < movers.size(); ++m) {
                // Back and forth over the same ground, so every cell has been seen.
                const float x = static_cast<float>((s * 3 + m * 7) % 40);
                world.SetShape(movers[m], Shape::Sphere({x, 0, m * 4.0f}, 1.5f));
            }
            world.Step(0.02f);
        }
    };
    run(0, 200);
    const long long before = gAllocations.load();
    run(200, 400);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_GT(world.contactCount(), 0u);
}

class AllocationSceneTest : public PhysicsFixture {};

TEST_F(AllocationSceneTest, PhysicsSystemStepAllocatesNothingInSteadyState) {
    Box("ground", {0, -0.5f, 0}, {100, 1, 100});
    for (int i = 0; i < 200; ++i) {
        BoxCollider* prop = Box("prop", {(i % 20) * 2.0f, 0.5f, (i / 20) * 2.0f}, {1, 1, 1});
        prop->gameObject()->AddComponent<Rigidbody>();
    }
    std::vector<Transform*> movers;
    Counter* counter = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = Object("mover", {0, 0.5f, i * 4.0f});
        auto* c = go->AddComponent<SphereCollider>();
        c->setRadius(1.5f);
        c->setIsTrigger(true);
        counter = go->AddComponent<Counter>();
        movers.push_back(go->transform());
    }
    PhysicsSystem& system = PhysicsSystem::Get();
    auto run = [&](int from, int to) {
        for (int s = from; s < to; ++s) {
            for (std::size_t m = 0; m < movers.size(); ++m)
                movers[m]->setPosition({static_cast<float>((s * 3 + m * 7) % 40), 0.5f, m * 4.0f});
            system.Step(0.02f);  // what the engine's physics hook calls
        }
    };
    run(0, 200);
    const long long before = gAllocations.load();
    run(200, 400);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_GT(counter->calls, 0);
}
