// The bots as the maps build them: their mouths lie under the ground and open
// only for a moment after a grab, so a bot eats only what it grabbed, and it
// grabs only what its level allows.
#include <gtest/gtest.h>

#include "app/content/Templates.h"
#include "match/CharacterFixture.h"
#include "platform/physics/Collider.h"

using namespace platform;

class BotMouthTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterMatchTemplates();  // the real bots over the fixture's stand-ins
        Holder();
        Ground();
        SkipCountdown();
    }
    objScore* Standing(Vec3 at, int level, Vec3 size) {
        objScore* p = Prop(at, level, ObjectType::Car, size, true);
        return p;
    }
    static bool Edible(const objScore* p) { return p->gameObject()->CompareTag("obj"); }
};

// A small bot walks straight through a car above its level on its way to a
// passer-by it may eat: the car stays, the passer-by is grabbed, then eaten.
TEST_F(BotMouthTest, WalksThroughWhatIsAboveItsLevelAndEatsWhatItGrabbed) {
    enemy* bot = Spawn<enemy>("enemy0", {0, 0, 0}, 0);
    objScore* car = Standing({3, 0, 0}, 2, {1.8f, 1.6f, 3.6f});
    objScore* person = Standing({6, 0, 0}, 0, {0.4f, 0.6f, 0.4f});
    bot->transform()->LookAt({6, 0, 0});
    StepSeconds(8);
    EXPECT_TRUE(Edible(car)) << "the car was in the bot's way, never in its mouth";
    EXPECT_GT(bot->transform()->position().x, 3.5f) << "the bot went through the car";
    EXPECT_FALSE(Edible(person));
    EXPECT_EQ(bot->score, bot->scoreAddCount[0]);
}

// A big bot grabs a prop of its level right beside a small one: the prop
// drops past the small bot's mouth, which is shut, into the big bot's, which
// opened with the grab.
TEST_F(BotMouthTest, APropFallsOnlyIntoTheMouthOfTheBotThatGrabbedIt) {
    objScore* prop = Standing({0, 0, 0}, 2, {0.5f, 1.6f, 0.5f});
    enemy* small = Spawn<enemy>("enemy1", {-0.7f, 0, 0}, 0, 1.0f);
    enemy* big = Spawn<enemy>("enemy2", {0.6f, 0, 0}, 2, 1.75f);
    for (int i = 0; i < 30 && Edible(prop); ++i) PhysicsStep();
    for (int i = 0; i < 30 && prop->GetComponent<Collider>()->enabled(); ++i) PhysicsStep();
    EXPECT_EQ(big->score, big->scoreAddCount[2]);
    EXPECT_EQ(small->score, 0);
    EXPECT_FALSE(small->mouth->enabled());
    StepSeconds(0.5);
    EXPECT_FALSE(big->mouth->enabled()) << "shut again a moment after the grab";
}

// The stray meal: a big bot grabs a prop and is eaten before its mouth takes
// it, while a small bot's mouth, open after a grab of its own, lies under
// the falling prop. The small bot is not paid for a prop above its level, and
// the prop, eaten by nobody, comes back to its place instead of falling for ever.
TEST_F(BotMouthTest, AGrabbedPropPaysNoOtherBotAndComesBackIfItsGrabberMissesIt) {
    objScore* prop = Standing({0, 0, 0}, 2, {0.5f, 1.6f, 0.5f});
    enemy* small = Spawn<enemy>("enemy1", {-0.7f, 0, 0}, 0, 1.0f);
    enemy* big = Spawn<enemy>("enemy2", {0.6f, 0, 0}, 2, 1.75f);
    for (int i = 0; i < 30 && Edible(prop); ++i) PhysicsStep();
    ASSERT_FALSE(Edible(prop)) << "the big bot grabbed it";
    GameObject::Destroy(big->gameObject());
    small->mouth->setEnabled(true);
    StepSeconds(1.5);
    EXPECT_EQ(small->score, 0);
    StepSeconds(95);
    EXPECT_TRUE(Edible(prop)) << "back on the map after the usual wait";
    EXPECT_NEAR(prop->transform()->position().x, 0.0f, 0.05f);
}
