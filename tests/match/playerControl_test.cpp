/*
 * These tests cover how playerControl scores, levels, grows and eats. Most of them build a lone
 * player with MakePlayer and feed it through Gain, which calls scoreAdd directly, so score rules
 * are checked without physics. Tests that need a clock or bots use a whole match from BuildMatch
 * and read both the player and the gameManage it reports to. The contact cases alone go through
 * physics steps and are driven by a table of levels, scales and distances.
 */
#include "game/GameStateManager.h"
#include "match/CharacterFixture.h"
#include "match/MinimapCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/ParamName.h"

using namespace platform;

class PlayerTest : public CharacterFixture {
protected:
    // Fields are filled in after AddComponent but before Step, so they are in place when the
    // player's first frame runs. The score, size and view tables are fixed here; the level
    // thresholds alone vary between tests.
    playerControl* MakePlayer(std::vector<int> thresholds) {
        auto* go = GameObject::Create("Player");
        go->setTag("Player");
        auto* bar = GameObject::Create("bar", go->transform())->AddComponent<Slider>();
        auto* pc = go->AddComponent<playerControl>();
        pc->expSlider = bar;
        pc->scoreLevelCount = std::move(thresholds);
        pc->scoreAddCount = {11, 40, 1};
        pc->scaleNum = {1, 2, 3};
        pc->cameraField = {60, 70};
        Step();
        return pc;
    }
    // The object level picks the entry of scoreAddCount, so level 0 is worth 11 points, level 1 is
    // worth 40 and level 2 is worth 1.
    void Gain(playerControl* pc, int level) {
        pc->objLevel = level;
        pc->scoreAdd();
    }
};

// Thresholds 10 and 30: one level per gain however far past, then pinned at
// the last level with the bar hidden.
TEST_F(PlayerTest, LevelsRiseOneAGainAndStopAtTheTop) {
    playerControl* a = MakePlayer({10, 30});
    Gain(a, 0);  // 11
    EXPECT_EQ(a->scoreLevel, 1);

    // The second player starts from a fresh engine with score 0. The pointer a must not be used
    // past this point.
    Engine::Get().Shutdown();
    playerControl* b = MakePlayer({10, 30});
    Gain(b, 1);  // 0 -> 40 in one gain
    EXPECT_EQ(b->scoreLevel, 1);
    // At level 1 the bar runs from the threshold just passed to the next one, here 10 to 30,
    // although the score of 40 already lies beyond its end.
    EXPECT_EQ(b->expSlider->minValue(), 10);
    EXPECT_EQ(b->expSlider->maxValue(), 30);
    // The score becomes 41. The single point matters little: the score was past 30 already, and
    // this gain lets the second level through.
    Gain(b, 2);
    EXPECT_EQ(b->scoreLevel, 2);
    EXPECT_FALSE(b->maxLvl);
    // With 42 points there is no third threshold to reach, so scoreLevel drops from 2 to 1, the
    // last index of the two thresholds, and maxLvl is set.
    Gain(b, 2);
    EXPECT_EQ(b->scoreLevel, 1);
    EXPECT_TRUE(b->maxLvl);
    EXPECT_FALSE(b->expSlider->gameObject()->activeSelf());
    EXPECT_EQ(b->score, 42);
}

// Started straight into a map nobody has typed a name: the ranking still
// shows who the player is.
TEST_F(PlayerTest, PlayerIsNamedAfterTheStoredNameElseYou) {
    EXPECT_EQ(MakePlayer({10})->playerName, "You");
    Engine::Get().Shutdown();
    // The name is stored before the player is made, because it is read back right after the
    // player's first step.
    PlayerPrefs::SetString("yourName", "Rex");
    EXPECT_EQ(MakePlayer({10})->playerName, "Rex");
}

TEST_F(PlayerTest, ThreeLevelUpsWidenTheMinimapToThirtyFive) {
    // The first gain of 11 already passes 1, 2 and 3, so three gains give three levels, one each.
    // The threshold of 1000 keeps the player clear of the top.
    playerControl* pc = MakePlayer({1, 2, 3, 1000});
    EXPECT_EQ(MinimapCamera::cameraSize, 20);
    for (int i = 0; i < 3; ++i) Gain(pc, 0);
    EXPECT_EQ(pc->scoreLevel, 3);
    EXPECT_EQ(MinimapCamera::cameraSize, 35);

    // The minimap camera is created after the level-ups, so its size of 35 can only come from the
    // static cameraSize. Its position takes x and z from the player and a height of 100.
    auto* cam = GameObject::Create("minimap")->AddComponent<Camera>();
    cam->orthographic = true;
    cam->gameObject()->AddComponent<MinimapCamera>()->camera = cam;
    pc->transform()->setPosition({3, 0, -4});
    Step();
    EXPECT_EQ(cam->orthographicSize, 35);
    EXPECT_EQ(cam->transform()->position(), (Vec3{3, 100, -4}));
}

TEST_F(PlayerTest, NothingCountsOnceThePlayerIsDone) {
    playerControl* pc = MakePlayer({10, 30});
    // Both ways of scoring must respect this flag: the gain of 40 and the eaten bot each leave
    // score and level at 0.
    pc->playerDead = true;
    Gain(pc, 1);
    pc->scoreAddEnemy();
    EXPECT_EQ(pc->score, 0);
    EXPECT_EQ(pc->scoreLevel, 0);
}

TEST_F(PlayerTest, GrowthAndTheWiderViewSettleOnTheNextLevel) {
    auto* cam = GameObject::Create("cam");
    // The main camera is tagged before the player is made, so it is already in the scene on the
    // player's first step.
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    playerControl* pc = MakePlayer({10, 30});
    Gain(pc, 0);
    // Growth and view change gradually, so time has to pass. Level 1 aims at scaleNum[1] = 2 and
    // cameraField[1] = 70, and both change flags must drop once the values have settled.
    StepSeconds(5);
    EXPECT_NEAR(pc->transform()->localScale().x, 2.0f, 0.1f);
    EXPECT_NEAR(camera->fieldOfView, 70.0f, 0.1f);
    EXPECT_FALSE(pc->scaleChangeDO);
    EXPECT_FALSE(pc->cameraChangeDO);
}

// In the first classic match "TimesPlayedDino" is 1.3: a 10-point bot adds
// ceil(10 / 1.3) = 8 seconds.
TEST_F(PlayerTest, EatingABotPaysByItsLevelAndBuysTime) {
    gameManage* gm = BuildMatch(20, 0);
    gm->scoreAddEnemyCount = {10, 20, 35};
    Step();
    auto* pc = gm->player->GetComponent<playerControl>();
    pc->scoreAddEnemyCount = gm->scoreAddEnemyCount;
    // No frame runs between this reading and the check, so the difference holds the bonus alone
    // and no elapsed match time.
    const float before = gm->textTime;
    pc->scoreLevelEnemy = 0;
    pc->scoreAddEnemy();
    EXPECT_FLOAT_EQ(gm->textTime - before, 8.0f);
    // scoreLevelEnemy indexes scoreAddEnemyCount: entry 0 gave 10 points and entry 2 gives 35,
    // hence the total of 45.
    pc->scoreLevelEnemy = 2;
    pc->scoreAddEnemy();
    EXPECT_EQ(pc->score, 45);
    EXPECT_EQ(gm->eatenEnemies, 2);
}

struct ContactCase {
    int playerLevel;
    float playerScale;
    int botLevel;
    float botScale;
    float distance;
    const char* outcome;  // "bot eaten", "player eaten", "nothing"
};
// GoogleTest finds this through argument-dependent lookup and prints a case with it instead of
// dumping its bytes.
inline void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << "level " << c.playerLevel << " meets " << c.botLevel << " at " << c.distance << " " << c.outcome;
}

class PlayerContactTest : public CharacterFixture, public ::testing::WithParamInterface<ContactCase> {};

// A character is eaten only when it lies wholly inside a bigger-level one's
// circle; equal levels never eat, whatever their sizes.
TEST_P(PlayerContactTest, TheSwallowRule) {
    const ContactCase c = GetParam();
    gameManage* gm = BuildMatch(4, 0);
    Step();
    SkipCountdown();
    auto* pc = gm->player->GetComponent<playerControl>();
    pc->transform()->setPosition({0, 0, 0});
    pc->transform()->setLocalScale(Vec3{c.playerScale});
    pc->scoreLevel = c.playerLevel;
    pc->scoreAddEnemyCount = {10, 20, 30};
    auto* bot = Spawn<enemy>("enemy0", {c.distance, 0, 0}, c.botLevel, c.botScale);
    // The handle turns empty when the bot is destroyed, so the outcome can be read without
    // touching a dangling pointer.
    Ref<GameObject> botRef(bot->gameObject());
    int failed = 0;
    // The delegate is kept in a variable because closures are equal only to themselves; Remove
    // could not match one built anew from the same lambda.
    auto cb = Delegate<>::Closure([&] { ++failed; });
    GameStateManager::OnLevelFailed.Add(cb);
    // Contact may last through all three steps, yet a lost match must be reported exactly once.
    for (int i = 0; i < 3; ++i) PhysicsStep();
    // The closure refers to a local variable and the event list is static, so it has to come off
    // before the test returns.
    GameStateManager::OnLevelFailed.Remove(cb);

    const std::string outcome = !botRef ? "bot eaten" : pc->gameOverDO ? "player eaten" : "nothing";
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(failed, outcome == "player eaten" ? 1 : 0);
    if (outcome == "bot eaten") {
        EXPECT_EQ(gm->eatenEnemies, 1);
    }
    if (outcome == "player eaten") {
        EXPECT_EQ(GameState::gameEndType, GameEndType::Failed);
        EXPECT_TRUE(gm->gameOverDO);
    }
}

// For scales 2 and 1 the distances 0.3 and 0.6 lie on either side of the limit. The equal-level
// cases use distance 0, so that position cannot be what prevents the eating.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerContactTest,
                         ::testing::Values(ContactCase{1, 2.0f, 0, 1.0f, 0.3f, "bot eaten"},
                                           ContactCase{1, 2.0f, 0, 1.0f, 0.6f,
                                                       "nothing"},  // not wholly inside
                                           ContactCase{0, 1.0f, 1, 2.0f, 0.3f, "player eaten"},
                                           ContactCase{1, 3.0f, 1, 1.0f, 0.0f, "nothing"},  // same level
                                           ContactCase{0, 1.0f, 0, 1.0f, 0.0f, "nothing"}),
                         ReadableParamName());

// A meal's pop-up shows "+points" beside the hidden template for two seconds;
// a later meal's pop-up is the same object again, set up as a fresh copy,
// while two meals close together show two.
TEST_F(PlayerTest, PopUpsShowTwoSecondsAndAreUsedAgain) {
    playerControl* pc = MakePlayer({1000});
    auto* hud = GameObject::Create("hud");
    auto* tmpl = GameObject::Create("scoreAddText", hud->transform())->AddComponent<Text>();
    tmpl->fontSize = 30;
    tmpl->transform()->setLocalPosition({5, 6, 0});
    tmpl->gameObject()->SetActive(false);
    pc->scoreAddText = tmpl;
    // Lists the visible texts beside the template in child order, so with two showing, the older
    // one comes first.
    auto popups = [&] {
        std::vector<Text*> shown;
        for (Transform* child : hud->transform()->children())
            if (auto* t = child->gameObject()->GetComponent<Text>();
                t && t != tmpl && t->isActiveAndEnabled())
                shown.push_back(t);
        return shown;
    };

    Gain(pc, 0);
    ASSERT_EQ(popups().size(), 1u);
    Text* first = popups()[0];
    EXPECT_EQ(first->text, "+11");
    first->fontSize = 99;  // whatever happened to it while it showed
    StepSeconds(1.0);
    Gain(pc, 1);
    ASSERT_EQ(popups().size(), 2u) << "two meals a second apart";
    Text* second = popups()[1];
    // The first pop-up is now 2.1 seconds old and gone, while the second is 1.1 seconds old and
    // still showing.
    StepSeconds(1.1);
    ASSERT_EQ(popups().size(), 1u) << "the first went after two seconds";
    EXPECT_EQ(popups()[0]->text, "+40");
    StepSeconds(1.0);
    EXPECT_TRUE(popups().empty());

    Gain(pc, 2);
    ASSERT_EQ(popups().size(), 1u);
    Text* again = popups()[0];
    EXPECT_TRUE(again == first || again == second) << "one that served before";
    EXPECT_EQ(again->text, "+1");
    EXPECT_EQ(again->fontSize, 30);
    EXPECT_EQ(again->transform()->localPosition(), (Vec3{5, 6, 0}));
    // A reused pop-up must move to the end of the child list, since it may have sat before others
    // from its earlier use.
    EXPECT_EQ(hud->transform()->children().back(), again->transform()) << "drawn over the rest";
}
