#include "match/analytics/GameFlowAnalytics.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/RecordingAnalytics.h"
#include "game/GameStateManager.h"
#include "game/Player.h"
#include "match/CharacterFixture.h"
#include "match/LeaderBoardController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

using Halvorn::Core::Utilities::MainThreadQueue;
using Halvorn::Fire::InGameAnalytics::GameFlowAnalytics;
namespace Fire = Halvorn::Fire;

namespace {

class GameFlowAnalyticsTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        MainThreadQueue::Init();
        Fire::Analytics::ResetForTests();
        Fire::Analytics::isEnabled().SetValue(true);
        Fire::Analytics::AnalyticsReady = true;
        Engine::ConstructionScope scope;
        auto* go = GameObject::Create("LeaderBoard");
        board = go->AddComponent<LeaderBoardController>();
        GameObject* listener = GameObject::Create("analytics");
        listener->AddComponent<GameFlowAnalytics>();
        GameObject::DontDestroyOnLoad(listener);  // as on the service object
    }
    void TearDown() override {
        Fire::Analytics::ResetForTests();
        CharacterFixture::TearDown();
    }
    void Add(const char* who, int score, bool isPlayer = false) {
        auto* p = GameObject::Create(who)->AddComponent<Player>();
        p->score = score;
        p->isPlayer = isPlayer;
        board->players.emplace_back(p);
    }
    std::vector<std::string> Sent() {
        Step(10);
        return analytics.events;
    }
    LeaderBoardController* board = nullptr;
    RecordingAnalytics analytics;
};

TEST_F(GameFlowAnalyticsTest, FirstOfFourAtTimeOut) {
    Step();
    Add("a", 10);
    Add("me", 40, true);
    Add("b", 30);
    Add("c", 20);
    const std::string hero = "level_up(character=" + ToString(CharacterSelector::CurrentHero()) + ")";
    GameStateManager::OnLevelCompleted.Raise();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Game_TimeOut_1stPlace", "Game_TimeOut(place=1)", hero}));
}

TEST_F(GameFlowAnalyticsTest, LastOfFourWhenEaten) {
    Step();
    Add("a", 10);
    Add("me", 1, true);
    Add("b", 30);
    Add("c", 20);
    GameStateManager::OnLevelFailed.Raise();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "Game_Failed(place=4)");
    EXPECT_EQ(sent[1].rfind("level_up(character=", 0), 0u);
}

TEST_F(GameFlowAnalyticsTest, WithoutThePlayerInTheRankingNoPlaceIsSent) {
    Step();
    Add("a", 10);
    GameStateManager::OnLevelCompleted.Raise();
    GameStateManager::OnLevelLoading.Raise();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "Game_TimeOut");
    EXPECT_EQ(sent[2], "Game_Started");
}

TEST_F(GameFlowAnalyticsTest, ATieGoesToTheOneEarlierInTheRanking) {
    std::vector<Ref<Player>> players;
    for (bool isPlayer : {true, false}) {
        auto* p = GameObject::Create("p")->AddComponent<Player>();
        p->score = 50;
        p->isPlayer = isPlayer;
        players.emplace_back(p);
    }
    EXPECT_EQ(GameFlowAnalytics::PlaceIn(players), 1);
    std::swap(players[0], players[1]);
    EXPECT_EQ(GameFlowAnalytics::PlaceIn(players), 2);
    EXPECT_EQ(GameFlowAnalytics::PlaceIn({}), -1);
}

TEST_F(GameFlowAnalyticsTest, SceneNamesWithSpacesUseUnderscores) {
    SceneManager::Register("Pirate Bay 2", 90, [] {});
    SceneManager::LoadSceneImmediate("Pirate Bay 2");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Scene_Pirate_Bay_2"}));
}

}  // namespace
