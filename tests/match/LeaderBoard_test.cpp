#include "match/CharacterFixture.h"
#include "match/LeaderBoardController.h"
#include "match/name.h"
#include "platform/ui/Image.h"
#include "platform/ui/WorldText.h"

using namespace platform;

class RankingTest : public CharacterFixture {
protected:
    LeaderBoardController* board = nullptr;
    Text *first = nullptr, *second = nullptr, *third = nullptr, *place = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        Engine::ConstructionScope scope;
        auto* go = GameObject::Create("LeaderBoard");
        auto line = [go](const char* n) {
            auto* back = GameObject::Create(std::string(n) + "Back", go->transform());
            back->AddComponent<Image>()->color = {0.1f, 0.2f, 0.3f, 1};
            return GameObject::Create(n, back->transform())->AddComponent<Text>();
        };
        first = line("first");
        second = line("second");
        third = line("third");
        place = line("place");
        board = go->AddComponent<LeaderBoardController>();
        board->firstPlayer = first;
        board->secondPlayer = second;
        board->thirdPlayer = third;
        board->humanPlayer = place;
    }

    Player* Add(const char* who, int score, bool isPlayer = false) {
        auto* p = GameObject::Create(who)->AddComponent<Player>();
        p->playerName = who;
        p->score = score;
        p->isPlayer = isPlayer;
        board->players.emplace_back(p);
        return p;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const auto& p : board->players) out.push_back(p->playerName);
        return out;
    }
};

TEST_F(RankingTest, EmptyAndSingleLines) {
    EXPECT_EQ(first->text, "---");
    Add("Rex", 120);
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(first->text, "1- 120pts Rex");
    EXPECT_EQ(second->text, "---");
    EXPECT_EQ(third->text, "---");
}

TEST_F(RankingTest, EqualScoresKeepTheirOrder) {
    Add("a", 5);
    Add("b", 7);
    Add("c", 5);
    Add("d", 5);
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a", "c", "d"}));
    board->players[3]->score = 7;  // d catches up with b: stays behind it
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(RankingTest, ADestroyedBotCountsUntilTheNextUpdate) {
    Add("me", 10, true);
    Player* bot = Add("bot", 50);
    Add("other", 30);
    LeaderBoardController::OnScore.Raise();
    GameObject::Destroy(bot->gameObject());
    Step();
    EXPECT_EQ(board->players.size(), 3u);
    EXPECT_EQ(first->text, "1- 50pts bot") << "the panel is only redrawn on a gain";
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(Order(), (std::vector<std::string>{"other", "me"}));
    EXPECT_EQ(first->text, "1- 30pts other");
}

// The place line reads the place from before this update's re-sort.
TEST_F(RankingTest, ThePlaceLineLagsOneGain) {
    Player* me = Add("me", 1, true);
    for (int i = 0; i < 4; ++i) Add(("bot" + std::to_string(i)).c_str(), 10 + i);
    LeaderBoardController::OnScore.Raise();
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(place->text, "5- 1pts me");
    EXPECT_TRUE(place->transform()->parent()->gameObject()->activeSelf());
    me->score = 100;
    LeaderBoardController::OnScore.Raise();
    EXPECT_EQ(first->text, "1- 100pts me");
    EXPECT_EQ(first->color, board->playerTextColor);
    EXPECT_EQ(place->text, "5- 100pts me") << "still shown for place 5";
    LeaderBoardController::OnScore.Raise();
    EXPECT_FALSE(place->transform()->parent()->gameObject()->activeSelf());
    int at = 0, count = 0;
    ASSERT_TRUE(board->PlayerPlace(at, count));
    EXPECT_EQ(at, 1);
    EXPECT_EQ(count, 5);
}

TEST_F(RankingTest, TheFourthLabelTakesTheFirstColour) {
    name::LastColorID = 0;
    const std::vector<Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::vector<Color> got;
    for (int i = 0; i < 5; ++i) {
        auto* label = GameObject::Create("name")->AddComponent<name>();
        auto* text = GameObject::Create("nameText", label->transform())->AddComponent<WorldText>();
        label->colorList = colours;
        label->Initalize();
        got.push_back(label->nameColor);
        EXPECT_EQ(text->color, label->nameColor);
    }
    EXPECT_EQ(got, (std::vector<Color>{colours[0], colours[1], colours[2], colours[0], colours[1]}));
    auto* empty = GameObject::Create("name")->AddComponent<name>();
    EXPECT_EQ(empty->GetColor(), Color::White()) << "no colours: no index past the end";
}
