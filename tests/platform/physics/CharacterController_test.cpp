// The character controller component: walls stop it, it slides along them,
// it stands on the ground, and a disabled one does not move.
#include "platform/physics/CharacterController.h"

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

using namespace platform;

class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterController* hero = nullptr;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("ground", {0, -0.5f, 0}, {200, 1, 200});
        Box("wall", {5, 1, 0}, {1, 2, 40});  // face at x = 4.5
        GameObject* go = Object("hero", {0, 0, 0});
        hero = go->AddComponent<CharacterController>();
        hero->setCenter({0, 1, 0});  // feet at the object's origin
        // Its own solid child sticks out in front: it must not block the hero.
        Object("snout", {0.6f, 1, 0}, go->transform())
            ->AddComponent<BoxCollider>()
            ->setSize({0.5f, 0.5f, 0.5f});
    }
    Vec3 At() const { return hero->transform()->position(); }
};

TEST_F(CharacterControllerTest, WalksStandingOnTheGround) {
    hero->Move({1, 0, 1});
    EXPECT_NEAR(At().x, 1, 1e-4f);
    EXPECT_NEAR(At().z, 1, 1e-4f);
    EXPECT_NEAR(At().y, 0, 1e-4f);
    EXPECT_TRUE(hero->isGrounded());
}

TEST_F(CharacterControllerTest, StoppedByAWallButSlidingAlongIt) {
    const auto flags = hero->Move({10, 0, 0});
    EXPECT_NEAR(At().x, 4.0f, 1e-3f);
    EXPECT_TRUE(flags & physics::kCollidedSides);
    for (int i = 0; i < 20; ++i) hero->Move({0.3f, 0, 0.3f});
    EXPECT_NEAR(At().x, 4.0f, 1e-3f);
    EXPECT_NEAR(At().z, 6.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
    hero->setEnabled(false);
    EXPECT_EQ(hero->Move({1, 0, 0}), physics::kCollidedNone);
    EXPECT_EQ(At(), Vec3(0, 0, 0));
    hero->setEnabled(true);
    hero->Move({1, 0, 0});
    EXPECT_NEAR(At().x, 1, 1e-4f);
}

TEST_F(CharacterControllerTest, CharactersBlockEachOtherUnlessTheirLayersIgnoreEachOther) {
    GameObject* other = Object("bot", {3, 0, 0});
    other->AddComponent<CharacterController>()->setCenter({0, 1, 0});
    hero->Move({3, 0, 0});
    EXPECT_NEAR(At().x, 2, 1e-3f);

    hero->gameObject()->setLayer(10);
    other->setLayer(10);
    Physics::IgnoreLayerCollision(10, 10);
    hero->Move({2, 0, 0});
    EXPECT_NEAR(At().x, 4, 1e-3f);
    Physics::IgnoreLayerCollision(10, 10, false);
}

TEST_F(CharacterControllerTest, ScriptedPlacementIsTakenIntoAccountByTheNextMove) {
    hero->transform()->setPosition({0, 0, 10});  // a script resets the height, say
    hero->Move({10, 0, 0});
    EXPECT_NEAR(At().x, 4.0f, 1e-3f);
    EXPECT_NEAR(At().z, 10, 1e-4f);
}
