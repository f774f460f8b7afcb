/*
 * Checks what happens when a mouth reaches a prop: the smoke, the credit to a single eater, the
 * prop's disappearance and its return. Props are placed first and given a frame to settle under
 * the holder, while the bots wait some 30 units off. Moving a bot onto the prop and running a
 * physics step then makes the meal happen at a known moment.
 */
#include "match/CharacterFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/ParamName.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

class PropTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        holder = Holder();
        // The template has a start size of 1, so in the cases below a 1 means the particle size
        // was left alone.
        Resources::RegisterTemplate("smoke_fx", [] {
            auto* go = GameObject::Create("smoke_fx");
            go->AddComponent<ParticleSystem>()->startSize = 1;
            return go;
        });
    }
    ObjHolder* holder = nullptr;

    // A bare mouth on a character root, moved onto the prop.
    GameObject* Mouth(GameObject* root, Vec3 at) {
        root->transform()->setPosition(at);
        return root;
    }
};

struct SmokeCase {
    ObjectType type;
    float scale;
    float startSize;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
inline void PrintTo(const SmokeCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.type); }

class SmokeTest : public PropTest, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeTest, SmokeIsSizedByKind) {
    const SmokeCase c = GetParam();
    auto* bot = Spawn<enemy>("enemy0", {30, 0, 0}, 2);
    objScore* prop = Prop({0, 0, 0}, 0, c.type);
    Step();
    bot->transform()->setPosition({0, 0, 0});
    PhysicsStep();
    // The smoke is created during the physics step, so it can only be reached by its name.
    GameObject* smoke = GameObject::Find("smoke_fx");
    ASSERT_NE(smoke, nullptr);
    EXPECT_FLOAT_EQ(smoke->transform()->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(smoke->GetComponent<ParticleSystem>()->startSize, c.startSize);
    EXPECT_NEAR(smoke->transform()->position().y, prop->transform()->position().y + 3, 1e-4);
}
// A building enlarges both the object and its particles, a car just the object, and the other two
// kinds change neither.
INSTANTIATE_TEST_SUITE_P(Kinds, SmokeTest,
                         ::testing::Values(SmokeCase{ObjectType::Building, 6, 6},
                                           SmokeCase{ObjectType::Car, 3, 1},
                                           SmokeCase{ObjectType::People, 1, 1},
                                           SmokeCase{ObjectType::CityProp, 1, 1}),
                         ReadableParamName());

// Eaten: credited, hidden (it drops out of sight with its collider off),
// then back at its place one unit up, falling onto the ground, after the
// spawn time, ready to be eaten again.
TEST_F(PropTest, APropGoesAwayAndComesBack) {
    // Shortened before the prop is eaten, so that the return falls within the simulated time, and
    // set back to 90 at the end for the tests that follow.
    GameSettings::instance->GameObjectSpawnTime = 10;
    Ground();
    auto* bot = Spawn<enemy>("enemy0", {30, 0, 30}, 1);
    objScore* prop = Prop({2, 0, 3}, 1, ObjectType::People, {0.4f, 0.6f, 0.4f}, true);
    Step();
    const Vec3 home = prop->pos;
    EXPECT_EQ(prop->tag(), "obj");
    EXPECT_EQ(prop->gameObject()->layer(), 9);
    EXPECT_EQ(prop->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(prop->GetComponent<Rigidbody>()->mass(), 10);

    bot->transform()->setPosition({2, 0, 3});
    PhysicsStep();
    // A level 1 prop pays 3, where the level 0 props in the tests below pay 1.
    EXPECT_EQ(bot->score, 3);
    EXPECT_EQ(prop->tag(), "Untagged");
    EXPECT_EQ(prop->gameObject()->layer(), 1);
    EXPECT_EQ(prop->transform()->parent(), nullptr);
    EXPECT_FALSE(prop->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(prop->GetComponent<MeshRenderer>()->enabled());
    // Left on the spot, the bot would eat the prop again as soon as it came back.
    bot->gameObject()->SetActive(false);  // out of the way

    // By now the prop has dropped out of sight and is held still, so it does not go on falling for
    // the rest of the wait.
    StepSeconds(1.6);
    EXPECT_TRUE(prop->GetComponent<Rigidbody>()->isKinematic());
    // This brings the total to 11.6 seconds, past the spawn time of 10. Tag, parent and solid
    // collider have to be back, since the meal took them away and the prop must be edible again.
    StepSeconds(10);
    EXPECT_FALSE(prop->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(prop->tag(), "obj");
    EXPECT_EQ(prop->transform()->parent(), holder->transform());
    EXPECT_TRUE(prop->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(prop->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_TRUE(prop->GetComponent<MeshRenderer>()->enabled());
    // A fall of one unit takes under half a second at 9.81, which leaves time to come to rest.
    StepSeconds(1.5);
    EXPECT_NEAR(prop->transform()->position().x, home.x, 1e-4);
    EXPECT_NEAR(prop->transform()->position().y, home.y, 0.02f) << "back on the ground where it stood";
    GameSettings::instance->GameObjectSpawnTime = 90;
}

// The mass follows the level, 10 at level 1, so level 0 asks for none. A body cannot have zero
// mass, hence the check for a value that is tiny but above 0.
TEST_F(PropTest, AMassForLevelZeroKeepsTheEnginesFloor) {
    objScore* prop = Prop({0, 0, 0}, 0);
    Step();
    EXPECT_GT(prop->GetComponent<Rigidbody>()->mass(), 0);
    EXPECT_LT(prop->GetComponent<Rigidbody>()->mass(), 1e-3);
}

// Two mouths reaching one prop in the same step: one credit, one return.
TEST_F(PropTest, OnePropFeedsOneMouth) {
    auto* a = Spawn<enemy>("enemy0", {30, 0, 0}, 1);
    auto* b = Spawn<enemy>("enemy0", {-30, 0, 0}, 1);
    Prop({0, 0, 0}, 0);
    Step();
    a->transform()->setPosition({0.1f, 0, 0});
    b->transform()->setPosition({-0.1f, 0, 0});
    PhysicsStep();
    // Either bot may win, as both are a tenth of a unit away, so the sum is checked: 1 for the one
    // level 0 prop, and 2 if it had been credited twice.
    EXPECT_EQ(a->score + b->score, 1);
}

// The player's statistics and kill counter only move for what the player eats.
TEST_F(PropTest, ABotsMealIsNotThePlayers) {
    // Asks for no bots, so the one spawned below is the only other eater on the field.
    gameManage* gm = BuildMatch(4, 0);
    Step();
    SkipCountdown();
    auto* pc = gm->player->GetComponent<playerControl>();
    pc->scoreAddCount = {1};
    // Player and bot get a prop each, 50 units apart, and both are eaten in the same physics step.
    // If the bot's meal were counted for the player, eatenObjects would be 2.
    pc->transform()->setPosition({50, 0, 0});
    auto* bot = Spawn<enemy>("enemy0", {30, 0, 0}, 1);
    Prop({0, 0, 0}, 0);
    Prop({50, 0, 0}, 0);
    Step();
    bot->transform()->setPosition({0, 0, 0});
    PhysicsStep();
    EXPECT_EQ(bot->score, 1);
    EXPECT_EQ(gm->eatenObjects, 1) << "only the player's own prop";
    EXPECT_EQ(pc->score, 1);
}
