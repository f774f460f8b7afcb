/*
 * Plays battle matches through battleManage and checks how many bots come and how a match ends:
 * with no bots left, with the leader past the last score threshold, or by a direct call to
 * gameOver. Build lays out the points, the manager and the ranking and steps past the countdown; a
 * test then changes levels, scores or positions and reads the outcome from the manager, from
 * GameState and from counters fed by the lifecycle signals. The mode and the signal lists are
 * static, so TearDown has to undo what SetUp changed.
 */
#include "match/battleManage.h"

#include "game/GameStateManager.h"
#include "match/CharacterFixture.h"
#include "match/GameOverPanel.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/MatchEvents.h"
#include "platform/engine/GameObject.h"

using namespace platform;

class BattleTest : public CharacterFixture {
protected:
    battleManage* bm = nullptr;
    LeaderBoardControllerBattle* ranking = nullptr;
    Text* counter = nullptr;
    int completed = 0, failed = 0, ended = 0;
    // The delegates are members because Remove needs the same ones that were added. They capture
    // this, so one left subscribed would point at a destroyed test object.
    Delegate<> onCompleted = Delegate<>::Closure([this] { ++completed; });
    Delegate<> onFailed = Delegate<>::Closure([this] { ++failed; });
    Delegate<const MatchResult&> onEnded =
        Delegate<const MatchResult&>::Closure([this](const MatchResult&) { ++ended; });

    void SetUp() override {
        CharacterFixture::SetUp();
        GameState::setCurrentMode(GameMode::battle);
        GameStateManager::OnLevelCompleted.Add(onCompleted);
        GameStateManager::OnLevelFailed.Add(onFailed);
        MatchEvents::matchEnded.Add(onEnded);
    }
    void TearDown() override {
        GameStateManager::OnLevelCompleted.Remove(onCompleted);
        GameStateManager::OnLevelFailed.Remove(onFailed);
        MatchEvents::matchEnded.Remove(onEnded);
        GameState::setCurrentMode(GameMode::normal);
        CharacterFixture::TearDown();
    }

    // Points lie 10 units apart along x, and bots is a request that the number of points can cut
    // down. When this returns the first frame has run and the countdown is over, so a test can act
    // on a running match at once.
    void Build(int points, int bots) {
        {
            Engine::ConstructionScope scope;
            Holder();
            for (int i = 0; i < points; ++i) {
                auto* p = GameObject::Create("point");
                p->setTag("enemyCreatPoint");
                p->transform()->setPosition({static_cast<float>(i) * 10, 0, 0});
            }
            auto* go = GameObject::Create("gameManage");
            go->setTag("gameManage");
            bm = go->AddComponent<battleManage>();
            bm->enemyCount = bots;
            // Two thresholds separate three levels, 0 to 2, so there is one scale more than there
            // are thresholds. Tests that set a level by hand set the matching scale too, such as
            // level 2 with scale 3.
            bm->scoreAddCount = {1, 3};
            bm->scoreLevelCount = {10, 30};
            bm->scaleNum = {1, 2, 3};
            go->AddComponent<bestScore>();
            counter = GameObject::Create("counter")->AddComponent<Text>();
            bm->timeShowText = counter;
            ranking = GameObject::Create("ranking")->AddComponent<LeaderBoardControllerBattle>();
            ranking->manager = bm;
        }
        Step();
        SkipCountdown();
    }
    std::vector<enemy*> Bots() { return FindObjectsOfType<enemy>(); }
};

TEST_F(BattleTest, TheFieldIsCappedAndCountedWithThePlayer) {
    Build(5, 9);
    // Nine bots are asked for but there are five points, so five come. The player is counted on
    // top, which makes six in the text and in the ranking.
    EXPECT_EQ(Bots().size(), 5u);
    EXPECT_EQ(bm->enemyLeft, 5);
    Step();
    EXPECT_EQ(counter->text, "Players: 6");
    EXPECT_EQ(ranking->players.size(), 6u);
    const Vec3 mine = bm->player->transform()->position();
    for (enemy* e : Bots()) EXPECT_NE(e->transform()->position(), mine) << "never on the player's point";
}

// With the player's point the only one, no bot can come: the count says so
// rather than waiting for bots that will never be eaten.
TEST_F(BattleTest, OnePointMeansNoBotsAndAWonMatch) {
    Build(1, 3);
    EXPECT_TRUE(Bots().empty());
    Step();
    EXPECT_TRUE(bm->gameOverDO);
    EXPECT_EQ(GameState::gameEndType, GameEndType::Completed);
}

// Every bot eaten counts, by a bot or by the player; when none is left the
// match is completed.
TEST_F(BattleTest, TheMatchIsCompletedWhenTheLastBotIsEaten) {
    Build(4, 2);
    std::vector<enemy*> bots = Bots();
    ASSERT_EQ(bots.size(), 2u);
    auto* pc = bm->player->GetComponent<playerControl>();
    // Parks the player far off, so that the first meal is between the two bots alone.
    pc->transform()->setPosition({-50, 0, 0});
    // Bot 0 at level 1 stands a tenth of a unit from bot 1 at level 0, so only bot 0 can do the
    // eating. It gains 5, enemyLeft drops from 2 to 1, and the text shows that one bot plus the
    // player.
    bots[0]->scoreLevel = 1;
    bots[0]->transform()->setLocalScale(Vec3{2});
    bots[0]->transform()->setPosition({20, 0, 20});
    bots[1]->scoreLevel = 0;
    bots[1]->transform()->setPosition({20.1f, 0, 20});
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(bots[0]->score, 5);
    EXPECT_EQ(bm->enemyLeft, 1);
    EXPECT_EQ(counter->text, "Players: 2");
    EXPECT_FALSE(bm->gameOverDO) << "one bot is still out there";

    pc->scoreLevel = 2;
    pc->transform()->setLocalScale(Vec3{3});
    // Neither 10 nor 20 passes the last threshold of 30, so the end checked below comes from the
    // last bot being eaten and not from the score.
    pc->scoreAddEnemyCount = {10, 20};
    pc->transform()->setPosition(bots[0]->transform()->position());
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(bm->enemyLeft, 0);
    EXPECT_TRUE(bm->gameOverDO);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(GameState::gameEndType, GameEndType::Completed);
}

TEST_F(BattleTest, TheEndTakesTheBotsOffTheMapAndShowsTheBattleRanking) {
    Build(4, 2);
    auto* screen = GameObject::Create("gameOverUI");
    auto* panel = screen->AddComponent<GameOverPanel>();
    // Hidden before it is handed over, so finding it active afterwards shows that gameOver opened
    // it.
    screen->SetActive(false);
    bm->gameOverUI = screen;
    bm->gameOver();
    EXPECT_TRUE(panel->isBattleMode);
    EXPECT_TRUE(screen->activeSelf());
    // The argument true includes inactive objects. Without it the search would leave out the bots
    // that were just switched off, and the loop would have nothing to check.
    for (enemy* e : FindObjectsOfType<enemy>(true)) EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(bm->player->activeSelf());
}

// The last threshold is 30 here: the leader passing it ends the match at once,
// completed for the player, failed when a bot leads; the lifecycle signal
// says the same as the outcome.
TEST_F(BattleTest, PassingTheLastThresholdEndsTheMatch) {
    for (bool playerLeads : {true, false}) {
        // Clears away the previous match, so that Build starts on an empty scene. The delegates
        // stay subscribed from one round to the next, so the counters have to be zeroed by hand.
        Engine::Get().Shutdown();
        completed = failed = ended = 0;
        Build(4, 2);
        Player* leader = playerLeads ? static_cast<Player*>(bm->player->GetComponent<playerControl>())
                                     : static_cast<Player*>(Bots()[0]);
        leader->score = 30;
        // Writing the score does not end anything by itself; raising OnScore makes the controller
        // look at the leader. The comparison is strict, so 30 goes on and 31 ends the match.
        LeaderBoardControllerBattle::OnScore.Raise();
        EXPECT_FALSE(bm->gameOverDO) << "30 is not past 30";
        leader->score = 31;
        LeaderBoardControllerBattle::OnScore.Raise();
        EXPECT_TRUE(bm->gameOverDO);
        EXPECT_EQ(completed, playerLeads ? 1 : 0);
        EXPECT_EQ(failed, playerLeads ? 0 : 1);
        EXPECT_EQ(GameState::gameEndType, playerLeads ? GameEndType::Completed : GameEndType::Failed);
        // The leader is still past the threshold, so this asks for the end a second time, and
        // ended has to stay at 1.
        LeaderBoardControllerBattle::OnScore.Raise();
        EXPECT_EQ(ended, 1) << "one end only";
    }
}
