// The scene query facade: ray casts, sweeps and overlaps hand back components.
#include "platform/physics/Physics.h"

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"

using namespace platform;

class PhysicsQueriesTest : public PhysicsFixture {};

TEST_F(PhysicsQueriesTest, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
    BoxCollider* house = Box("house", {0, 0, 10}, {4, 4, 1});
    house->gameObject()->setLayer(9);
    BoxCollider* hidden = Box("hidden", {0, 0, 5}, {1, 1, 1});
    hidden->gameObject()->setLayer(Physics::kIgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, house) << "the ignore-raycast layer is skipped by default";
    EXPECT_EQ(hit.transform(), house->transform());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000, physics::LayerBit(1)));

    // A layer change counts at once, without waiting for a physics step.
    house->gameObject()->setLayer(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000, physics::LayerBit(1)));
    EXPECT_EQ(hit.collider, house);
}

TEST_F(PhysicsQueriesTest, SphereSweepFindsCharactersAheadOnTheirLayer) {
    // A threat check: sweep radius 4 along +z over 4 units against layer 11.
    CapsuleCollider* big = Object("big", {2, 0, 7})->AddComponent<CapsuleCollider>();
    big->gameObject()->setLayer(11);
    SphereCollider* near = Ball("near", {-3, 0, 2}, 0.5f, true);
    near->gameObject()->setLayer(11);
    SphereCollider* prop = Ball("prop", {0, 0, 3}, 0.5f);  // another layer
    Box("behind", {0, 0, -20}, {1, 1, 1})->gameObject()->setLayer(11);
    Step(1, 0.02f);
    const auto hits = Physics::SphereCastAll({0, 0, 0}, 4, {0, 0, 1}, 4, physics::LayerBit(11));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].distance, 0) << "already inside the sphere at the start";
    EXPECT_EQ(hits[1].collider, big);
    EXPECT_GT(hits[1].distance, 0);
    EXPECT_NE(hits[1].collider, prop);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 1).size(), 1u);
}

TEST_F(PhysicsQueriesTest, ColliderRaycastTestsOnlyItselfAtItsCurrentPose) {
    BoxCollider* button = Box("button", {0, 0, 50}, {2, 2, 0.1f});
    Box("blocker", {0, 0, 20}, {5, 5, 1});
    RaycastHit hit;
    EXPECT_TRUE(button->Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000));
    EXPECT_EQ(hit.collider, button);
    EXPECT_FALSE(button->Raycast({0, 0, 0}, {0, 0, 1}, hit, 40)) << "beyond the length";
    button->transform()->setPosition({10, 0, 50});  // no physics step in between
    EXPECT_FALSE(button->Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000));
    button->setEnabled(false);
    EXPECT_FALSE(button->Raycast({10, 0, 0}, {0, 0, 1}, hit, 1000));
}
