#include "app/content/MatchHud.h"

#include <string>

#include "app/content/ClassicTables.h"
#include "app/content/FirstMatchHint.h"
#include "match/Countdown_timer.h"
#include "match/GameOverCanvasScaler.h"
#include "match/GameOverDelayedButton.h"
#include "match/GameOverPanel.h"
#include "match/LeaderBoardController.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/LoadingGameCanvasInGame.h"
#include "match/QuitGame.h"
#include "match/RewardVideoButton.h"
#include "match/RewardedVideoStatement.h"
#include "match/ScoreLabel.h"
#include "match/battleManage.h"
#include "match/bestScore.h"
#include "match/gameManage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using namespace platform;

namespace {
Text* Label(const std::string& name, Transform* parent, const std::string& text = "") {
    GameObject* go = GameObject::Create(name, parent);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    return t;
}

// A ranking line on its background image.
Text* RankLine(const std::string& name, Transform* panel, Color back) {
    GameObject* bg = GameObject::Create(name + "Back", panel);
    bg->AddComponent<Image>()->color = back;
    Text* t = Label(name, bg->transform(), "---");
    t->color = Color::White();
    return t;
}

// A button with its label, placed by anchor and offset on the canvas.
template <auto Handler, typename Target>
Button* MakeButton(const std::string& name, Transform* parent, const std::string& caption, Vec2 anchor,
                   Vec2 offset, Target* target) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = {220, 64};
    rect->setAnchoredPosition(offset);
    go->AddComponent<Image>()->color = {0.16f, 0.55f, 0.9f, 0.95f};
    auto* button = go->AddComponent<Button>();
    button->onClick.Add(Delegate<>::Bind<Handler>(target));
    Text* label = Label(name + "Text", go->transform(), caption);
    label->color = Color::White();
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    label->gameObject()->AddComponent<UIRect>()->Stretch();  // the label fills its button
    return button;
}

template <typename Ranking>
void WireRanking(Ranking& r, Text* first, Text* second, Text* third, Text* place) {
    r.firstPlayer = first;
    r.secondPlayer = second;
    r.thirdPlayer = third;
    r.humanPlayer = place;
}

void BuildRankingPanel(Transform* canvas, battleManage& bm) {
    GameObject* panel = GameObject::Create("LeaderBoard", canvas);
    Transform* p = panel->transform();
    Text* first = RankLine("firstPlayer", p, {0.85f, 0.65f, 0.13f, 0.8f});
    Text* second = RankLine("secondPlayer", p, {0.6f, 0.6f, 0.65f, 0.8f});
    Text* third = RankLine("thirdPlayer", p, {0.6f, 0.4f, 0.25f, 0.8f});
    Text* place = RankLine("humanPlayer", p, {0.2f, 0.2f, 0.2f, 0.8f});
    place->transform()->parent()->gameObject()->SetActive(false);
    WireRanking(*panel->AddComponent<LeaderBoardController>(), first, second, third, place);
    auto* battle = panel->AddComponent<LeaderBoardControllerBattle>();
    WireRanking(*battle, first, second, third, place);
    battle->manager = &bm;
}

// One row of the game-over list: the place on its own badge, the name, the score.
GameObject* BuildScoreRow() {
    GameObject* row = GameObject::Create("ScoreRow");
    auto* rect = row->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->sizeDelta = {480, 32};
    auto* label = row->AddComponent<ScoreLabel>();
    label->back1 = row->AddComponent<Image>();
    label->back1->color = {0.12f, 0.16f, 0.28f, 0.92f};
    label->back1->raycastTarget = false;
    GameObject* badge = GameObject::Create("back2", row->transform());
    auto* badgeRect = badge->AddComponent<UIRect>();
    badgeRect->anchorMin = {0, 0};  // the row's height, however close the rows stand
    badgeRect->anchorMax = {0, 1};
    badgeRect->pivot = {0, 0.5f};
    badgeRect->sizeDelta = {44, 0};
    label->back2 = badge->AddComponent<Image>();
    label->back2->color = {0.2f, 0.26f, 0.42f, 1};
    label->back2->raycastTarget = false;
    auto text = [](const char* name, Transform* parent, Vec2 anchor, Vec2 position, float width,
                   TextAnchor align) {
        Text* t = Label(name, parent);
        auto* r = t->gameObject()->AddComponent<UIRect>();
        r->anchorMin = {anchor.x, 0};
        r->anchorMax = {anchor.x, 1};
        r->pivot = anchor;
        r->sizeDelta = {width, 0};
        r->setAnchoredPosition(position);
        t->color = Color::White();
        t->fontSize = 20;
        t->alignment = align;
        t->raycastTarget = false;
        return t;
    };
    label->placeText = text("place", badge->transform(), {0.5f, 0.5f}, {0, 0}, 44, TextAnchor::MiddleCenter);
    label->playerText = text("name", row->transform(), {0, 0.5f}, {56, 0}, 290, TextAnchor::MiddleLeft);
    label->scoreText = text("score", row->transform(), {1, 0.5f}, {-10, 0}, 130, TextAnchor::MiddleRight);
    return row;
}

// The screen's parts; their places on screen are the window's looks.
void BuildGameOver(GameObject* over, bestScore& best) {
    Transform* o = over->transform();
    Label("scoreCaption", o, "Your score");
    best.scoreText = Label("scoreText", o);
    Label("bestCaption", o, "Best before");  // the shown best is the one this match had to beat
    best.bestScoreText = Label("bestScoreText", o);
    auto* screen = over->AddComponent<GameOverPanel>();
    over->AddComponent<GameOverCanvasScaler>();  // no scaler of its own: the HUD canvas scales
    screen->titleLabel = Label("titleLabel", o);
    screen->placeLabel = Label("placeLabel", o);

    GameObject* reward = GameObject::Create("rewardObj", o);
    Label("rewardCaption", reward->transform(), "Reward");
    screen->rewardLabel = Label("rewardLabel", reward->transform());
    screen->rewardObj = reward;

    GameObject* offer = GameObject::Create("doubleUpObj", o);
    Label("doubleUpCaption", offer->transform(), "Watch a video to multiply your reward");
    auto* statementObject = GameObject::Create("rewardedVideoStatement", o);
    auto* statement = statementObject->AddComponent<RewardedVideoStatement>();
    statement->succesedStatement =
        Label("succesedStatement", statementObject->transform(), "Reward received!")->gameObject();
    statement->failedStatement =
        Label("failedStatement", statementObject->transform(), "No video right now. Try again later.")
            ->gameObject();
    statementObject->SetActive(false);
    screen->rewardedVideoStatement = statement;

    GameObject* holder = GameObject::Create("scoresHolder", o);
    screen->scoresHolder = holder;
    Label("rankingCaption", o, "Ranking");
    if (!Resources::HasTemplate(GameOverPanel::kDefaultRowTemplate))
        Resources::RegisterTemplate(GameOverPanel::kDefaultRowTemplate, &BuildScoreRow);

    Button* restart = MakeButton<&GameOverPanel::OnRestartButton>("restartButton", o, "Play again",
                                                                  {0.5f, 0.5f}, {-410, -270}, screen);
    Button* menu =
        MakeButton<&GameOverPanel::OnMenuButton>("menuButton", o, "Menu", {0.5f, 0.5f}, {-170, -270}, screen);
    screen->delayedButtonRestart = restart->gameObject()->AddComponent<GameOverDelayedButton>();
    screen->delayedButtonMain = menu->gameObject()->AddComponent<GameOverDelayedButton>();

    GameObject* buttonObject = GameObject::Create("doubleUpButton", offer->transform());
    buttonObject->AddComponent<Image>()->color = {0.98f, 0.7f, 0.12f, 1};
    auto* offerButton = buttonObject->AddComponent<Button>();
    auto* video = buttonObject->AddComponent<RewardVideoButton>();
    video->whichScore = "game";
    video->statement = statement;
    offerButton->onClick.Add(Delegate<>::Bind<&RewardVideoButton::OnPressed>(video));
    screen->doubleUpText = Label("doubleUpText", buttonObject->transform());
    video->finalScore = Label("finalScore", offer->transform());
    screen->rewardVideoButton = video;
    screen->doubleUpObj = offer;
}
// The first match's lesson: its text and its arrow, under the pop-ups and
// every panel.
void BuildFirstMatchHint(Transform* canvas) {
    GameObject* holder = GameObject::Create("FirstMatchHint", canvas);
    holder->AddComponent<UIRect>()->Stretch();
    auto* hint = holder->AddComponent<FirstMatchHint>();
    Text* line = Label("hintText", holder->transform());
    auto* rect = line->gameObject()->AddComponent<UIRect>();
    rect->sizeDelta = {640, 52};
    line->fontSize = 28;
    line->fontStyle = Text::FontStyle::Bold;
    line->color = Color::White();
    line->alignment = TextAnchor::MiddleCenter;
    line->raycastTarget = false;
    auto* plate = line->gameObject()->AddComponent<Image>();
    plate->color = {0.05f, 0.07f, 0.12f, 0.6f};
    plate->raycastTarget = false;
    hint->text = line;
    hint->textRect = rect;
    GameObject* arrow = GameObject::Create("hintArrow", holder->transform());
    auto* arrowRect = arrow->AddComponent<UIRect>();
    arrowRect->sizeDelta = {56, 56};
    auto* image = arrow->AddComponent<Image>();
    image->sprite = "arrow";
    image->color = {1, 0.92f, 0.25f, 1};
    image->raycastTarget = false;
    hint->arrow = arrowRect;
}
}  // namespace

void BuildMatchHud(gameManage& gm, battleManage& bm, bestScore& best) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* c = canvas->transform();
    gm.timeShowText = bm.timeShowText = Label("timeShowText", c, "02:00");
    gm.scoreText = bm.scoreText = Label("scoreText", c, "Kills: 0");

    GameObject* timeLast = GameObject::Create("timeLastUI", c);
    Label("timeLastText", timeLast->transform());
    timeLast->SetActive(false);
    gm.timeLastUI = timeLast;

    BuildRankingPanel(c, bm);
    BuildFirstMatchHint(c);

    // Kept active in the scene: the player finds it by its tag and switches it off.
    Text* popup = Label("scoreAddText", c);
    popup->gameObject()->setTag("scoreAddText");
    popup->color = {1, 0.9f, 0.2f, 1};
    popup->fontSize = 28;

    GameObject* over = GameObject::Create("gameOverUI", c);
    BuildGameOver(over, best);
    over->SetActive(false);
    gm.gameOverUI = bm.gameOverUI = over;

    GameObject* countdown = GameObject::Create("Countdown", c);
    auto* cd = countdown->AddComponent<Countdown_timer>();
    cd->coutdownDisplay = Label("coutdownDisplay", countdown->transform());
    cd->coutdownTime = ClassicTables::Get().countdownSeconds;

    GameObject* quitHolder = GameObject::Create("QuitGame", c);
    auto* quit = quitHolder->AddComponent<QuitGame>();
    GameObject* panel = GameObject::Create("quitPanel", quitHolder->transform());
    Label("quitText", panel->transform(), "Quit the match?");
    MakeButton<&QuitGame::QuiToMenu>("leaveButton", panel->transform(), "Leave", {0.5f, 0.45f}, {-130, 0},
                                     quit);
    MakeButton<&QuitGame::HideQuitPanel>("stayButton", panel->transform(), "Keep playing", {0.5f, 0.45f},
                                         {130, 0}, quit);
    panel->SetActive(false);
    quit->quitPanel = panel;
    // For mouse and touch players: Esc does the same.
    Button* pause = MakeButton<&QuitGame::ShowQuitPanel>("quitButton", quitHolder->transform(), "Quit",
                                                         {0.0f, 0.0f}, {90, 50}, quit);
    pause->GetComponent<UIRect>()->sizeDelta = {140, 56};

    GameObject* loading = GameObject::Create("LoadingGameCanvasInGame", c);
    auto* lp = loading->AddComponent<LoadingGameCanvasInGame>();
    GameObject* child = GameObject::Create("loadingChild", loading->transform());
    child->SetActive(false);
    lp->loadingChild = child;
    Text* text = Label("loadingText", loading->transform());
    text->gameObject()->SetActive(false);
    lp->text = text;

    GameObject* arrows = GameObject::Create("ArrowCanvas");
    arrows->setTag("arrowCanvas");
    arrows->AddComponent<Canvas>()->sortingOrder = -1;

    GameObject::Create("Joystick", c)->AddComponent<Joystick>();
}
