#include "app/content/MatchHud.h"

#include <string>

#include "app/content/ClassicTables.h"
#include "match/Countdown_timer.h"
#include "match/GameOverPanel.h"
#include "match/LeaderBoardController.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/LoadingGameCanvasInGame.h"
#include "match/QuitGame.h"
#include "match/battleManage.h"
#include "match/bestScore.h"
#include "match/gameManage.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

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

    // Kept active in the scene: the player finds it by its tag and switches it off.
    Text* popup = Label("scoreAddText", c);
    popup->gameObject()->setTag("scoreAddText");
    popup->color = {1, 0.9f, 0.2f, 1};
    popup->fontSize = 28;

    GameObject* over = GameObject::Create("gameOverUI", c);
    best.scoreText = Label("scoreText", over->transform());
    best.bestScoreText = Label("bestScoreText", over->transform());
    auto* screen = over->AddComponent<GameOverPanel>();
    screen->titleLabel = Label("titleLabel", over->transform());
    GameObject* reward = GameObject::Create("rewardObj", over->transform());
    screen->rewardLabel = Label("rewardLabel", reward->transform());
    screen->rewardObj = reward;
    MakeButton<&GameOverPanel::OnRestartButton>("restartButton", over->transform(), "Play again", {0.5f, 0.25f},
                                                {-130, 0}, screen);
    MakeButton<&GameOverPanel::OnMenuButton>("menuButton", over->transform(), "Menu", {0.5f, 0.25f}, {130, 0},
                                             screen);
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
    MakeButton<&QuitGame::QuiToMenu>("leaveButton", panel->transform(), "Leave", {0.5f, 0.45f}, {-130, 0}, quit);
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
