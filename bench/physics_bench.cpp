// Cost of one physics step against the number of colliders, at constant
// density: resting props (98%) and moving characters with triggers (2%). The
// grid broadphase is measured against the all-pairs reference in the same run
// (all-pairs only up to 10 000 colliders: beyond, it is too slow to be useful).
// The last benchmark runs the same kind of scene through the engine components,
// with 20 000 props that have rigid bodies, as the maps have, with and without
// the characters.
//
//   build-physics/bench_physics_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/core/World.h"

using namespace platform;

namespace {

using namespace physics;

constexpr float kAreaPerCollider = 4.0f;  // one prop every 2 x 2 units
constexpr float kStep = 0.02f;

struct Walker {
    ColliderHandle collider;
    Vec3 position;
    Vec3 velocity;
};

// The map: a ground, props on a jittered grid, characters walking about.
struct Scene {
    World world;
    std::vector<Walker> walkers;
    float side;

    Scene(int colliders, BroadphaseKind kind) : world(Settings(kind)) {
        side = std::sqrt(static_cast<float>(colliders) * kAreaPerCollider);
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> unit(0, 1);
        ColliderDesc ground;
        ground.shape =
            Shape::Box({side / 2, -1, side / 2}, math::Identity(), {side / 2 + 10, 1, side / 2 + 10});
        world.AddCollider(ground);
        const int characters = std::max(1, colliders / 50);
        const int props = colliders - characters - 1;
        const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(props))));
        const float spacing = side / static_cast<float>(perRow);
        for (int i = 0; i < props; ++i) {
            const Vec3 at{(static_cast<float>(i % perRow) + unit(rng)) * spacing, 0.5f,
                          (static_cast<float>(i / perRow) + unit(rng)) * spacing};
            ColliderDesc d;
            const float size = 0.3f + unit(rng) * 0.7f;
            d.shape = i % 3 ? Shape::Box(at, math::FromEuler({0, unit(rng) * 90, 0}), {size, size, size})
                            : Shape::Sphere(at, size);
            d.layer = 9;
            world.AddCollider(d);
        }
        for (int i = 0; i < characters; ++i) {
            ColliderDesc d;
            const Vec3 at{unit(rng) * side, 1, unit(rng) * side};
            d.shape = Shape::Sphere(at, 1.5f);
            d.isTrigger = true;
            d.moving = true;
            const float angle = unit(rng) * 6.283f;
            walkers.push_back({world.AddCollider(d), at, Vec3{std::cos(angle), 0, std::sin(angle)} * 7.0f});
        }
    }

    static World::Settings Settings(BroadphaseKind kind) {
        World::Settings s;
        s.broadphase = kind;
        return s;
    }

    void Step() {
        for (Walker& w : walkers) {
            w.position += w.velocity * kStep;
            // Turn back at the edge of the map.
            if (w.position.x < 0 || w.position.x > side) w.velocity.x = -w.velocity.x;
            if (w.position.z < 0 || w.position.z > side) w.velocity.z = -w.velocity.z;
            world.SetShape(w.collider, Shape::Sphere(w.position, 1.5f));
        }
        world.Step(kStep);
    }
};

void RunStep(benchmark::State& state, BroadphaseKind kind) {
    Scene scene(static_cast<int>(state.range(0)), kind);
    for (int i = 0; i < 50; ++i) scene.Step();  // buffers and cells warmed up
    std::size_t contacts = 0;
    for (auto _ : state) {
        scene.Step();
        contacts += scene.world.contactCount();
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}

void BM_StepGrid(benchmark::State& state) { RunStep(state, BroadphaseKind::Grid); }
void BM_StepAllPairs(benchmark::State& state) { RunStep(state, BroadphaseKind::AllPairs); }

BENCHMARK(BM_StepGrid)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAllPairs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same through the scene: props are objects under a holder with a box
// collider and a rigid body (asleep once they have settled), characters move
// their transforms, and the step syncs, steps and delivers contacts.
class Mouth : public Component {
public:
    long long contacts = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
};

// Second argument: 1 with characters, 0 for resting props alone (what the
// props cost on their own).
void BM_SceneStep(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    const bool withCharacters = state.range(1) != 0;
    const float side = std::sqrt(static_cast<float>(colliders) * kAreaPerCollider);
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> unit(0, 1);
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->setPosition({side / 2, -0.5f, side / 2});
    ground->AddComponent<BoxCollider>()->setSize({side + 20, 1, side + 20});
    GameObject* holder = GameObject::Create("ObjHolder");
    const int characters = withCharacters ? std::max(1, colliders / 50) : 0;
    const int props = colliders - std::max(1, colliders / 50) - 1;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(props))));
    const float spacing = side / static_cast<float>(perRow);
    for (int i = 0; i < props; ++i) {
        GameObject* prop = GameObject::Create("prop", holder->transform());
        prop->transform()->setPosition({(static_cast<float>(i % perRow) + unit(rng)) * spacing, 0.5f,
                                        (static_cast<float>(i / perRow) + unit(rng)) * spacing});
        prop->AddComponent<BoxCollider>();
        prop->AddComponent<Rigidbody>();
    }
    std::vector<Transform*> walkers;
    std::vector<Vec3> velocity;
    for (int i = 0; i < characters; ++i) {
        GameObject* bot = GameObject::Create("bot", holder->transform());
        bot->transform()->setPosition({unit(rng) * side, 1, unit(rng) * side});
        auto* trigger = bot->AddComponent<SphereCollider>();
        trigger->setRadius(1.5f);
        trigger->setIsTrigger(true);
        bot->AddComponent<Mouth>();
        walkers.push_back(bot->transform());
        const float angle = unit(rng) * 6.283f;
        velocity.push_back(Vec3{std::cos(angle), 0, std::sin(angle)} * 7.0f);
    }
    PhysicsSystem& system = PhysicsSystem::Install();
    auto step = [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            Vec3 p = walkers[i]->position() + velocity[i] * kStep;
            if (p.x < 0 || p.x > side) velocity[i].x = -velocity[i].x;
            if (p.z < 0 || p.z > side) velocity[i].z = -velocity[i].z;
            walkers[i]->setPosition(p);
        }
        system.Step(kStep);
    };
    for (int i = 0; i < 50; ++i) step();  // props settle and fall asleep
    for (auto _ : state) step();
    state.counters["colliders"] = static_cast<double>(props + characters + 1);
    Engine::Get().Shutdown();
}

BENCHMARK(BM_SceneStep)->Args({20000, 1})->Args({20000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
