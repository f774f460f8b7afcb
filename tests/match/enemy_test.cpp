/*
 * Checks how bots decide and act: what they search for, when they hunt the player or flee, how
 * fast they move, and what they eat or grab. A test places characters and props at chosen
 * distances and levels, then either calls one decision method directly or runs frames and physics
 * steps. The settings instances are shared between tests, so a test that changes one sets it back
 * at its end.
 */
#include "match/CharacterFixture.h"
#include "platform/engine/GameObject.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;
using Halvorn::Fire::Settings::TestSettings;

class BotTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        holder = Holder();
    }
    ObjHolder* holder = nullptr;
};

TEST_F(BotTest, SearchSkipsPropsAboveTheBotsLevel) {
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 1);
    // The nearer prop, 2 units away, is level 2 and out of reach for a level 1 bot, so the search
    // has to pass it over for the level 1 prop at 6 units.
    objScore* big = Prop({2, 0, 0}, 2);
    objScore* mine = Prop({6, 0, 0}, 1);
    Step();  // props take their places under the holder
    bot->FindClosestEnemy();
    EXPECT_EQ(bot->closest.get(), mine->gameObject());
    // Now both props are above the bot's level. The second search has to clear closest rather than
    // leave the earlier find in it.
    mine->objLevel = 3;
    bot->FindClosestEnemy();
    EXPECT_FALSE(bot->closest) << "nothing at or below level 1 is left";
    (void)big;
}

TEST_F(BotTest, SearchFindsSmallerBotsButNeverThePlayer) {
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 2);
    // Both nearer candidates must be refused: the bot at 1 unit because its level is equal, the
    // player at 0.5 units although its level is lower. That leaves the smaller bot at 5 units.
    auto* same = Spawn<enemy>("enemy0", {1, 0, 0}, 2);
    auto* smaller = Spawn<enemy>("enemy0", {5, 0, 0}, 1);
    auto* pc = Spawn<playerControl>("Player", {0.5f, 0, 0}, 0);
    bot->FindClosestEnemy();
    EXPECT_EQ(bot->closest.get(), smaller->gameObject());
    (void)same;
    (void)pc;
}

// Hunting starts strictly inside 20 units; a running hunt ends only beyond them.
TEST_F(BotTest, TwentyUnitsFromThePlayer) {
    auto* pc = Spawn<playerControl>("Player", {0, 0, 0}, 0);
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 20}, 1);
    pc->canDie = true;
    Freeze();  // nobody moves; the decisions still run every frame
    Step();
    EXPECT_FALSE(bot->chasePlayer);
    // Cleared by hand, so that the distance alone decides whether a new hunt starts.
    bot->justChasedPlayer = false;
    bot->transform()->setPosition({0, 0, 19.99f});
    Step();
    EXPECT_TRUE(bot->chasePlayer);
    EXPECT_EQ(bot->objToGet.get(), pc->gameObject());
    bot->transform()->setPosition({0, 0, 20});
    Step();
    EXPECT_TRUE(bot->chasePlayer) << "exactly 20 keeps a running hunt";
    bot->transform()->setPosition({0, 0, 20.01f});
    Step();
    EXPECT_FALSE(bot->chasePlayer);
    EXPECT_FALSE(bot->objToGet);
}

TEST_F(BotTest, NoHuntDuringTheGracePeriodOrAfterTheEnd) {
    auto* pc = Spawn<playerControl>("Player", {0, 0, 0}, 0);
    // Five units is well inside hunting range, so only canDie, and after it playerDead, can be
    // holding the bot back.
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 5}, 1);
    Freeze();
    pc->canDie = false;
    Step();
    EXPECT_FALSE(bot->chasePlayer);
    pc->canDie = true;
    pc->playerDead = true;
    bot->justChasedPlayer = false;
    Step();
    EXPECT_FALSE(bot->chasePlayer);
}

// Template speed 3 at multiplier 2: (3 + 0.1..0.8) x 2, and that is how far it
// goes in a game second while its target is more than 3 units away.
TEST_F(BotTest, SpeedThreeAtMultiplierTwo) {
    GameSettings::instance->GameUnitMoveSpeedMultiplier = 2;
    Resources::RegisterTemplate("enemy1", [] {
        GameObject* go = BuildCharacter<enemy>("enemy1", "enemy");
        go->GetComponent<enemy>()->speed = 3;
        return go;
    });
    float lo = 100, hi = 0;
    for (int i = 0; i < 40; ++i) {
        auto* bot = Spawn<enemy>("enemy1", {static_cast<float>(i) * 3, 0, 0});
        lo = std::min(lo, bot->speed);
        hi = std::max(hi, bot->speed);
        // The limits are (3 + 0.1) x 2 = 6.2 and (3 + 0.8) x 2 = 7.6, with a little room for float
        // rounding.
        EXPECT_GE(bot->speed, 6.2f - 1e-5f);
        EXPECT_LE(bot->speed, 7.6f + 1e-5f);
    }
    // A constant speed would pass the limits above. With forty bots and evenly spread draws, it is
    // very unlikely that none lands in the lowest or the highest 0.3 of the range.
    EXPECT_LT(lo, 6.5f);
    EXPECT_GT(hi, 7.3f);

    Engine::Get().Shutdown();
    // The shutdown took the first holder with it, and the prop below needs one. At 100 units the
    // prop stays more than 3 units away for the whole second, so the bot does not slow down.
    holder = Holder();
    auto* bot = Spawn<enemy>("enemy1", {0, 0, 0});
    Prop({0, 0, 100}, 0);  // straight ahead
    Step();
    const Vec3 start = bot->transform()->position();
    StepSeconds(1.0);
    EXPECT_NEAR(glm::distance(bot->transform()->position(), start), bot->speed, 0.15f);
    GameSettings::instance->GameUnitMoveSpeedMultiplier = 1;
}

// A bot of kind 1 that once saw a bigger character ahead flees until a sweep
// finds nothing at all: smaller characters ahead do not calm it.
TEST_F(BotTest, KindOneFleesUntilASweepFindsNothing) {
    TestSettings::instance->CurrentAiID = 1;
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 1);  // sweeps 4 units ahead, radius 4
    auto* big = Spawn<enemy>("enemy0", {0, 0, 3}, 2);
    // CheckThreats is called directly, with no physics step before it, so the positions have to be
    // pushed to the physics world first or the sweep would look at stale ones.
    Physics::SyncTransforms();
    bot->CheckThreats();
    EXPECT_TRUE(bot->isBeingChased);
    EXPECT_EQ(bot->threat.get(), big->gameObject());

    big->scoreLevel = 0;  // now a smaller one ahead
    bot->CheckThreats();
    EXPECT_TRUE(bot->isBeingChased);

    // The sweep reaches 4 units ahead with a radius of 4, so 40 is far outside it. Before this the
    // other bot was still being hit at 3 units, which kept the flight going.
    big->transform()->setPosition({0, 0, 40});
    Physics::SyncTransforms();
    bot->CheckThreats();
    EXPECT_FALSE(bot->isBeingChased);
    EXPECT_FALSE(bot->threat);
    TestSettings::instance->CurrentAiID = 0;
}

TEST_F(BotTest, EscapeRunsAwayFromTheThreatAndTurnsAtWalls) {
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 1);
    auto* big = Spawn<enemy>("enemy0", {0, 0, -2}, 2);
    bot->transform()->setPosition({0, 0, 0});
    big->transform()->setPosition({0, 0, -2});
    bot->threat = big->gameObject();
    // The step away is the bot's position minus the threat's, (0,0,0) - (0,0,-2) = (0,0,2), added
    // to where the bot stands.
    EXPECT_EQ(bot->EscapeTarget(), (Vec3{0, 0, 2})) << "open ground: straight away";

    auto* wall = GameObject::Create("wall");
    wall->setLayer(10);
    // The wall is 1 deep around z = 4, so its near face is at 3.5, which is the z expected below.
    // It runs along x and either way is a fair escape, hence the absolute value.
    wall->transform()->setPosition({0, 1, 4});
    wall->AddComponent<BoxCollider>()->setSize({40, 2, 1});
    Physics::SyncTransforms();
    const Vec3 t = bot->EscapeTarget();
    EXPECT_FLOAT_EQ(t.y, 0);
    EXPECT_NEAR(std::fabs(t.x), 10.0f, 0.01f) << "along the wall, 10 units from where it hit";
    EXPECT_NEAR(t.z, 3.5f, 0.01f);
}

// Eating another bot pays 5 and levels nothing up until the next prop; the
// swallowed bot is credited to its eater even though it goes first.
TEST_F(BotTest, BotsEatSmallerBotsForFivePoints) {
    auto* big = Spawn<enemy>("enemy0", {0, 0, 0}, 1, 2.0f);
    auto* small = Spawn<enemy>("enemy0", {0.2f, 0, 0}, 0, 1.0f);
    big->score = 9;
    // The raw pointer would dangle once the bot is destroyed; the Ref turns false instead and can
    // be tested.
    Ref<GameObject> smallRef(small->gameObject());
    PhysicsStep();
    PhysicsStep();
    EXPECT_FALSE(smallRef);
    EXPECT_EQ(big->score, 14);
    EXPECT_EQ(big->scoreLevel, 1);
    // Stands in for eating a level 0 prop, which pays 1 and takes the score from 14 to 15.
    big->objLevel = 0;
    big->scoreAdd();  // 15: still not past 30
    EXPECT_EQ(big->scoreLevel, 1);
}

TEST_F(BotTest, SameLevelBotsPassThroughEachOther) {
    // One is three times the size of the other at the same spot, so contact is certain and size
    // would favour a. The levels are equal, and that alone has to stop the meal.
    auto* a = Spawn<enemy>("enemy0", {0, 0, 0}, 1, 3.0f);
    auto* b = Spawn<enemy>("enemy0", {0, 0, 0}, 1, 1.0f);
    Ref<GameObject> ra(a->gameObject()), rb(b->gameObject());
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_TRUE(ra);
    EXPECT_TRUE(rb);
    EXPECT_EQ(a->score + b->score, 0);
}

TEST_F(BotTest, GrabbingAPropWithinReach) {
    auto* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 0);
    bot->gameObject()->transform()->Find("mouth")->gameObject()->SetActive(false);  // watch the grab alone
    // Both props are half a unit away, so only the level tells them apart: 0 is within reach of a
    // level 0 bot and 1 is not.
    objScore* low = Prop({0.5f, 0, 0}, 0);
    objScore* high = Prop({-0.5f, 0, 0}, 1);
    Step();
    PhysicsStep();
    EXPECT_TRUE(low->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(low->tag(), "Untagged");
    EXPECT_EQ(low->transform()->parent(), nullptr);
    EXPECT_EQ(bot->gameObject()->layer(), 1);
    EXPECT_FALSE(high->GetComponent<BoxCollider>()->isTrigger()) << "above its level: left alone";
}
