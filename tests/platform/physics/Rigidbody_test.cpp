// Rigid bodies through the engine: falling onto the ground, resting, staying
// put when kinematic, and a prop's return to its place.
#include "platform/physics/Rigidbody.h"

#include "PhysicsScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"

using namespace platform;

class RigidbodyTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("ground", {0, -0.5f, 0}, {200, 1, 200});  // top at y = 0
    }
    // A unit crate, as a prop is built: collider, then body.
    Rigidbody* Crate(Vec3 at) {
        BoxCollider* box = Box("crate", at, {1, 1, 1});
        return box->gameObject()->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsOntoTheGroundAndRestsThere) {
    Rigidbody* crate = Crate({3, 4, -2});
    StepSeconds(0.2);
    const float early = crate->transform()->position().y;
    EXPECT_LT(early, 4);
    EXPECT_GT(early, 0.5f);
    StepSeconds(2);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate->transform()->position().x, 3, 1e-5f);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_NEAR(crate->velocity().y, 0, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysAndARestingOneMovedByScriptFallsBackIntoPlace) {
    Rigidbody* crate = Crate({0, 0.5f, 0});
    StepSeconds(1);
    ASSERT_TRUE(crate->IsSleeping());

    crate->setIsKinematic(true);
    crate->transform()->setPosition({0, 3, 5});
    StepSeconds(1);
    EXPECT_EQ(crate->transform()->position(), Vec3(0, 3, 5));

    // Back 1 unit above its starting point, non-kinematic: it falls into place.
    crate->setIsKinematic(false);
    crate->transform()->setPosition({0, 1.5f, 0});
    StepSeconds(1.5);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
    // A sleeping body moved by a script wakes up and falls too.
    ASSERT_TRUE(crate->IsSleeping());
    crate->transform()->setPosition({4, 2, 0});
    StepSeconds(1.5);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
}

TEST_F(RigidbodyTest, ChildCollidersRideTheBodyAndAMassOfZeroHasALowerBound) {
    GameObject* root = Object("car", {0, 2, 0});
    auto* body = root->AddComponent<Rigidbody>();
    body->setMass(0);
    EXPECT_GT(body->mass(), 0);
    GameObject* wheel = Object("wheel", {0, 1.25f, 0}, root->transform());
    wheel->AddComponent<SphereCollider>()->setRadius(0.25f);  // bottom 1 unit above the ground
    StepSeconds(2);
    EXPECT_NEAR(root->transform()->position().y, 1.0f, 0.01f);
    EXPECT_NEAR(wheel->transform()->position().y, 0.25f, 0.01f);
}

TEST_F(RigidbodyTest, BodyWithoutGravityKeepsItsVelocity) {
    Rigidbody* crate = Crate({0, 5, 0});
    crate->setUseGravity(false);
    crate->setVelocity({1, 0, 0});
    const long long before = Engine::Get().fixedStepCount();
    StepSeconds(1, 0.02f);
    const float seconds = static_cast<float>(Engine::Get().fixedStepCount() - before) * 0.02f;
    EXPECT_NEAR(crate->transform()->position().x, seconds, 1e-4f);
    EXPECT_NEAR(crate->transform()->position().y, 5, 1e-5f);
}

TEST_F(RigidbodyTest, BodyWithoutCollidersFollowsItsTransformWhenAScriptMovesIt) {
    // A prop away from the map: collider off, body kinematic, put back by a
    // script, then its collider on and the body dynamic. It must fall from
    // where it was put, not from where its body was left.
    Rigidbody* crate = Crate({0, 0.5f, 0});
    StepSeconds(1);
    ASSERT_TRUE(crate->IsSleeping());
    auto* box = crate->GetComponent<BoxCollider>();
    box->setEnabled(false);
    crate->setIsKinematic(true);
    StepSeconds(0.5);
    crate->transform()->setPosition({6, 2, 1});
    StepSeconds(0.1);
    box->setEnabled(true);
    crate->setIsKinematic(false);
    StepSeconds(1.5);
    EXPECT_NEAR(crate->transform()->position().x, 6, 1e-4f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate->transform()->position().z, 1, 1e-4f);

    // A body that never had a collider, drifting, moved by a script: it drifts
    // on from there.
    Rigidbody* lone = Object("lone", {-5, 10, 0})->AddComponent<Rigidbody>();
    lone->setUseGravity(false);
    lone->setVelocity({1, 0, 0});
    StepSeconds(0.2);
    lone->transform()->setPosition({-5, 20, 3});
    StepSeconds(0.2);
    EXPECT_NEAR(lone->transform()->position().y, 20, 1e-4f);
    EXPECT_NEAR(lone->transform()->position().z, 3, 1e-4f);
    EXPECT_GT(lone->transform()->position().x, -5);
}

// Game time may stand still from the load until play starts (a countdown):
// the props of a scene just built are at rest before its first step.
TEST_F(RigidbodyTest, AScenesPropsRestWhenItIsBuiltBeforeAnyStep) {
    SceneManager::Register("crates", 90, [this] {
        Box("ground", {0, -0.5f, 0}, {200, 1, 200});
        Crate({3, 4, -2});
        Crate({0, 0.5f, 0});
        Ball("mouth", {3, 1.2f, -2}, 0.6f, true);
    });
    SceneManager::LoadSceneImmediate("crates");
    const auto crates = FindObjectsOfType<Rigidbody>();
    ASSERT_EQ(crates.size(), 2u);
    for (const Rigidbody* crate : crates) {
        EXPECT_TRUE(crate->IsSleeping());
        EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
    }
    EXPECT_TRUE(Take().empty()) << "no contacts before the first step";
    StepSeconds(0.03);
    const Lines first = Take();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], "mouth enter crate");
    SceneManager::ClearRegistry();
}
