// Trigger contacts delivered to components through the engine's physics steps.
#include "platform/physics/PhysicsSystem.h"

#include <random>
#include <vector>

#include "PhysicsScene.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

// Destroys whatever it touches, the way a character eats.
class Eater : public Component {
protected:
    void OnTriggerEnter(Collider& other) override { GameObject::Destroy(other.gameObject()); }
};

}  // namespace

class PhysicsSystemTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Time::setTimeScale(2);  // as in a match: two physics steps per 0.02 s frame
    }
    void Frame() { Step(1, 0.02f); }
};

TEST_F(PhysicsSystemTest, EnterOnTheFirstStepStayOnEachFollowingOneExitWhenApart) {
    Ball("wall", {0, 0, 0}, 1);
    SphereCollider* probe = Ball("probe", {5, 0, 0}, 0.5f, true);
    Frame();
    EXPECT_EQ(Take(), Lines{});

    probe->transform()->setPosition({1.2f, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"wall enter probe", "probe enter wall", "wall stay probe", "probe stay wall"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"wall stay probe", "probe stay wall", "wall stay probe", "probe stay wall"}));

    probe->transform()->setPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"wall exit probe", "probe exit wall"}));
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsSystemTest, DisabledColliderGetsAnExitAtOnceAndNothingMoreUntilEnabled) {
    SphereCollider* wall = Ball("wall", {0, 0, 0}, 1);
    Ball("probe", {1, 0, 0}, 0.5f, true);
    Frame();
    Take();

    wall->setEnabled(false);
    EXPECT_EQ(Take(), (Lines{"wall exit probe", "probe exit wall"})) << "delivered before the next step";
    Frame();
    Frame();
    EXPECT_EQ(Take(), Lines{});

    wall->setEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"wall enter probe", "probe enter wall", "wall stay probe", "probe stay wall"}));
}

TEST_F(PhysicsSystemTest, DeactivatedObjectGetsNothingButItsPartnerGetsTheExit) {
    SphereCollider* wall = Ball("wall", {0, 0, 0}, 1);
    Ball("probe", {1, 0, 0}, 0.5f, true);
    Frame();
    Take();
    wall->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"probe exit wall"}));
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsSystemTest, DestroyedObjectsGetNoCallbacksAndTheirPartnersOneExit) {
    SphereCollider* wall = Ball("wall", {0, 0, 0}, 1);
    Ball("probe", {1, 0, 0}, 0.5f, true);
    Frame();
    Take();

    GameObject::Destroy(wall->gameObject());
    Frame();  // steps with the wall still allocated, then frees it
    EXPECT_EQ(Take(), (Lines{"probe exit wall"}));
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsSystemTest, ObjectDestroyedByAContactHookIsNotNamedAgain) {
    // Two victims touch the eater; the eater destroys each on Enter. The second
    // step of the frame must neither call the victims nor report them.
    SphereCollider* eater = Ball("eater", {0, 0, 0}, 1, true);
    eater->gameObject()->AddComponent<Eater>();
    Frame();
    Ball("a", {1, 0, 0}, 0.5f);
    Ball("b", {-1, 0, 0}, 0.5f);
    Frame();
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "eater enter a"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "eater enter b"), 1);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("stay"), std::string::npos) << l;
        EXPECT_NE(l.rfind("eater", 0), std::string::npos) << "victims get no calls: " << l;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "eater exit a"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "eater exit b"), 1);
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsSystemTest, ContactsOfAChildColliderAlsoReachItsRigidbodyObject) {
    GameObject* body = Object("body", {0, 0, 0});
    body->AddComponent<Rigidbody>()->setIsKinematic(true);
    body->AddComponent<ContactLog>()->log = &log;
    Ball("mouth", {0, 0, 1}, 0.5f, true, body->transform());
    Ball("prop", {0, 0, 1.8f}, 0.5f);
    // A plain parent (no rigidbody) hears nothing of its children's contacts.
    GameObject* holder = Object("holder", {10, 0, 0});
    holder->AddComponent<ContactLog>()->log = &log;
    Ball("hand", {10, 0, 1}, 0.5f, true, holder->transform());
    Ball("cup", {10, 0, 1.8f}, 0.5f);
    Time::setTimeScale(1);
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"mouth enter prop", "body enter prop", "prop enter mouth", "hand enter cup",
                             "cup enter hand"}));
}

TEST_F(PhysicsSystemTest, CollidersOfOneObjectTreeWithABodyNeverTouchEachOther) {
    GameObject* body = Object("body", {0, 0, 0});
    body->AddComponent<Rigidbody>()->setIsKinematic(true);
    body->AddComponent<SphereCollider>();
    Ball("mouth", {0, 0, 0.5f}, 0.5f, true, body->transform());
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsSystemTest, ColliderMovedUnderABodyBecomesPartOfIt) {
    GameObject* body = Object("body", {0, 0, 0});
    body->AddComponent<Rigidbody>()->setIsKinematic(true);
    body->AddComponent<SphereCollider>();
    body->AddComponent<ContactLog>()->log = &log;
    SphereCollider* hat = Ball("hat", {0, 0.5f, 0}, 0.5f, true);
    Frame();
    EXPECT_EQ(Take().size(), 4u);
    hat->transform()->SetParent(body->transform());
    Frame();
    // The hat now rides the body, so its side of the Exit reaches the body too.
    EXPECT_EQ(Take(), (Lines{"body exit hat", "hat exit body", "body exit body"}));
    Frame();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(hat->attachedRigidbody(), body->GetComponent<Rigidbody>());
}

TEST_F(PhysicsSystemTest, PoseAndScaleFollowTheTransform) {
    Ball("point", {0, 0, 0}, 0.01f);
    GameObject* parent = Object("parent", {0, 0, 0});
    SphereCollider* ball = Ball("ball", {2.5f, 0, 0}, 0.5f, true, parent->transform());
    Frame();
    EXPECT_EQ(Take(), Lines{});
    parent->transform()->setLocalScale({1, 6, 1});  // radius 0.5 x 6 reaches the point
    Frame();
    EXPECT_EQ(Take().size(), 4u);
    parent->transform()->setLocalScale({1, 1, 1});
    ball->setRadius(3);  // setters apply at once
    Frame();
    EXPECT_EQ(Take(), (Lines{"point stay ball", "ball stay point", "point stay ball", "ball stay point"}));
}

TEST_F(PhysicsSystemTest, SameScenarioTwiceGivesTheSameCallsInTheSameOrder) {
    auto run = [this] {
        Engine::Get().Shutdown();
        Time::setTimeScale(2);
        std::vector<SphereCollider*> movers;
        for (int i = 0; i < 12; ++i) Ball("prop" + std::to_string(i), {(i % 4) * 3.0f, 0, (i / 4) * 3.0f}, 1);
        for (int i = 0; i < 6; ++i)
            movers.push_back(Ball("m" + std::to_string(i), {0, 0, i * 1.5f}, 0.8f, true));
        for (int f = 0; f < 40; ++f) {
            for (std::size_t i = 0; i < movers.size(); ++i)
                if (movers[i])
                    movers[i]->transform()->setPosition({std::fmod(f * 0.37f * (i + 1), 10.0f), 0, i * 1.5f});
            if (f == 20) {
                GameObject::Destroy(movers[2]->gameObject());
                movers[2] = nullptr;
            }
            Frame();
        }
        return Take();
    };
    const Lines first = run();
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, run());
}

// The sync copies only transforms that changed; after any mix of moves,
// turns, scalings, re-parentings and moved holders, the world must hold what
// copying every collider would give.
TEST_F(PhysicsSystemTest, SyncOfChangedTransformsMatchesCopyingEveryCollider) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<GameObject*> holders;
    for (int h = 0; h < 4; ++h) holders.push_back(Object("holder", {u(rng) * 20, 0, u(rng) * 20}));
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        Transform* parent = holders[static_cast<std::size_t>(i) % holders.size()]->transform();
        if (i % 3 == 0)
            colliders.push_back(Ball("ball", {u(rng) * 30, 0, u(rng) * 30}, 0.5f, i % 2 == 0, parent));
        else
            colliders.push_back(Box("box", {u(rng) * 30, 0, u(rng) * 30}, {1, 2, 1}));
        if (i % 5 == 0) colliders.back()->transform()->SetParent(parent);
    }
    PhysicsSystem& system = PhysicsSystem::Get();
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 20; ++k) {
            Transform* t = colliders[rng() % colliders.size()]->transform();
            switch (rng() % 5) {
                case 0:
                    t->Translate({u(rng), 0, u(rng)});
                    break;
                case 1:
                    t->setEulerAngles({0, u(rng) * 180, 0});
                    break;
                case 2:
                    t->setLocalScale(Vec3{1 + std::abs(u(rng))});
                    break;
                case 3:
                    t->SetParent(holders[rng() % holders.size()]->transform());
                    break;
                default:
                    t->SetParent(nullptr);
                    break;
            }
        }
        if (frame % 10 == 0) holders[rng() % holders.size()]->transform()->Translate({u(rng) * 3, 0, 0});
        Frame();
        system.SyncTransforms();
        int checked = 0;
        for (std::uint32_t slot = 0; slot < system.world().colliderSlots(); ++slot) {
            const Collider* c = system.ColliderAt(slot);
            if (!c || !system.world().colliderAt(slot).alive) continue;
            const physics::Shape want = c->WorldShape();
            const physics::Shape& got = system.world().colliderAt(slot).shape;
            ASSERT_LT(glm::length(got.center - want.center), 1e-4f) << "slot " << slot << " frame " << frame;
            ASSERT_LT(glm::length(got.halfExtents - want.halfExtents), 1e-4f) << slot;
            ASSERT_NEAR(got.radius, want.radius, 1e-4f) << slot;
            ++checked;
        }
        ASSERT_EQ(checked, static_cast<int>(colliders.size()));
    }
}

// Once a scene's objects are gone the world keeps no room for them (see
// WorldBodies_test for the bytes), the next scene gets the same slots as the
// first did, and handles from the first name nothing.
TEST_F(PhysicsSystemTest, AClearedSceneLeavesNoRecordsAndTheNextGetsTheSameSlots) {
    PhysicsSystem& system = PhysicsSystem::Get();
    // The object behind each slot, slot by slot.
    const auto build = [&] {
        for (int i = 0; i < 300; ++i) {
            BoxCollider* c =
                Box("prop" + std::to_string(i), {static_cast<float>(i % 20) * 3, 0.5f, 0}, {1, 1, 1});
            if (i % 2) c->gameObject()->AddComponent<Rigidbody>();
        }
        Frame();
        std::vector<std::string> slots;
        for (std::uint32_t slot = 0; slot < system.world().colliderSlots(); ++slot)
            slots.push_back(system.ColliderAt(slot) ? system.ColliderAt(slot)->gameObject()->name() : "");
        return slots;
    };
    const std::vector<std::string> first = build();
    const physics::ColliderHandle old = system.world().HandleOf(0);
    Engine::Get().Shutdown();
    EXPECT_EQ(system.world().colliderSlots(), 0u);
    EXPECT_EQ(build(), first);
    EXPECT_FALSE(system.world().IsValid(old));
}
