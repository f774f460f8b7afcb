#include "app/looks/HudLooks.h"

#include <string>

#include "app/looks/MatchLabels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using namespace platform;

namespace {
struct Box {
    Vec2 anchorMin, anchorMax, pivot, position, size;
};
constexpr Box kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
Box Centre(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
Box TopLeft(Vec2 position, Vec2 size) { return {{0, 1}, {0, 1}, {0, 1}, position, size}; }

// Lays the element out unless it already has a layout; false when it had one
// (and then its style is left alone too).
bool Lay(GameObject* go, const Box& b) {
    if (!go || go->GetComponent<UIRect>()) return false;
    auto* r = go->AddComponent<UIRect>();
    r->anchorMin = b.anchorMin;
    r->anchorMax = b.anchorMax;
    r->pivot = b.pivot;
    r->sizeDelta = b.size;
    r->setAnchoredPosition(b.position);
    return true;
}

GameObject* Child(GameObject* parent, const char* path) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Style(GameObject* go, int size, Color color, TextAnchor anchor, bool bold = true) {
    auto* t = go ? go->GetComponent<Text>() : nullptr;
    if (!t) return;
    t->fontSize = size;
    t->color = color;
    t->alignment = anchor;
    t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    t->raycastTarget = false;
}

// A backdrop on an element that has no image of its own.
void Backdrop(GameObject* go, Color color, bool catchesPresses) {
    if (!go || go->GetComponent<Image>()) return;
    auto* i = go->AddComponent<Image>();
    i->color = color;
    i->raycastTarget = catchesPresses;
}

void NoPresses(GameObject* go) {
    if (auto* i = go ? go->GetComponent<Image>() : nullptr) i->raycastTarget = false;
}

constexpr Color kWhite{1, 1, 1, 1};

void DressRanking(GameObject* canvas) {
    GameObject* panel = Child(canvas, "LeaderBoard");
    if (!Lay(panel, TopLeft({16, -78}, {300, 4 * 38}))) return;
    int row = 0;
    for (const char* line : {"firstPlayer", "secondPlayer", "thirdPlayer", "humanPlayer"}) {
        GameObject* back = Child(panel, (std::string(line) + "Back").c_str());
        // The place line stands a little apart from the top three.
        const float y = -static_cast<float>(row) * 38 - (row == 3 ? 6.0f : 0.0f);
        Lay(back, TopLeft({0, y}, {300, 34}));
        NoPresses(back);
        GameObject* text = Child(back, line);
        if (Lay(text, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {4, 0}, {-20, 0}}))
            Style(text, 19, kWhite, TextAnchor::MiddleLeft);
        ++row;
    }
}

// Two columns under the title and the place: the player's score, reward and
// video offer on the left with the buttons under them, the ranked rows on the
// right.
void DressGameOver(GameObject* over) {
    if (!Lay(over, kStretch)) return;
    // Opaque: the match goes on behind it, and its timer, kills and ranking
    // would show other figures than the screen's own.
    Backdrop(over, {0.04f, 0.06f, 0.12f, 1}, true);
    constexpr float kLeft = -290, kRight = 300;
    const Color caption{0.72f, 0.78f, 0.9f, 1};
    auto text = [&](GameObject* parent, const char* name, Box box, int size, Color color, bool bold = true) {
        GameObject* go = Child(parent, name);
        if (Lay(go, box)) Style(go, size, color, TextAnchor::MiddleCenter, bold);
        return go;
    };
    text(over, "titleLabel", Centre({0, 310}, {800, 64}), 56, {1, 0.85f, 0.3f, 1});
    text(over, "placeLabel", Centre({0, 258}, {400, 32}), 26, kWhite);
    text(over, "scoreCaption", Centre({kLeft, 222}, {520, 34}), 24, caption, false);
    text(over, "scoreText", Centre({kLeft, 175}, {520, 64}), 58, kWhite);
    text(over, "bestCaption", Centre({kLeft - 70, 125}, {150, 34}), 24, caption, false);
    text(over, "bestScoreText", Centre({kLeft + 40, 125}, {200, 34}), 26, {0.95f, 0.88f, 0.55f, 1});
    GameObject* reward = Child(over, "rewardObj");
    if (Lay(reward, Centre({kLeft, 62}, {520, 56}))) {
        Backdrop(reward, {0.1f, 0.2f, 0.14f, 0.8f}, false);
        text(reward, "rewardCaption", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, 28, caption, false);
        text(reward, "rewardLabel", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, 36,
             {0.6f, 0.95f, 0.6f, 1});
    }
    GameObject* offer = Child(over, "doubleUpObj");
    if (Lay(offer, Centre({kLeft, -60}, {520, 170}))) {
        text(offer, "doubleUpCaption", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {520, 30}}, 22, caption,
             false);
        GameObject* button = Child(offer, "doubleUpButton");
        if (Lay(button, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -36}, {260, 70}}))
            text(button, "doubleUpText", kStretch, 38, {0.2f, 0.1f, 0.02f, 1});
        text(offer, "finalScore", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {520, 50}}, 36, kWhite);
    }
    GameObject* notice = Child(over, "rewardedVideoStatement");
    if (Lay(notice, Centre({kLeft, -185}, {520, 36}))) {
        text(notice, "succesedStatement", kStretch, 24, {0.6f, 0.95f, 0.6f, 1});
        text(notice, "failedStatement", kStretch, 24, {1, 0.6f, 0.5f, 1});
    }
    text(over, "rankingCaption", Centre({kRight, 222}, {480, 34}), 24, caption, false);
    GameObject* rows = Child(over, "scoresHolder");
    Lay(rows, Centre({kRight, -45}, {480, 480}));
}
}  // namespace

void HudLooks::Dress(GameObject* canvas) {
    if (!canvas) return;
    if (!canvas->GetComponent<CanvasScaler>()) {
        auto* s = canvas->AddComponent<CanvasScaler>();
        s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s->referenceResolution = {kReferenceWidth, kReferenceHeight};
        s->matchWidthOrHeight = 0.5f;
    }
    GameObject* timer = Child(canvas, "timeShowText");
    if (Lay(timer, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {260, 58}})) {
        Style(timer, 38, kWhite, TextAnchor::MiddleCenter);
        Backdrop(timer, {0.05f, 0.07f, 0.12f, 0.45f}, false);
    }
    GameObject* kills = Child(canvas, "scoreText");
    if (Lay(kills, TopLeft({22, -18}, {300, 48}))) Style(kills, 28, kWhite, TextAnchor::MiddleLeft);
    GameObject* warning = Child(canvas, "timeLastUI");
    if (Lay(warning, Centre({0, 40}, {360, 220}))) {
        GameObject* digits = Child(warning, "timeLastText");
        if (Lay(digits, kStretch)) Style(digits, 130, {1.0f, 0.36f, 0.26f, 0.9f}, TextAnchor::MiddleCenter);
    }
    DressRanking(canvas);
    GameObject* popup = Child(canvas, "scoreAddText");
    if (Lay(popup, Centre({0, 110}, {260, 56})))
        Style(popup, 36, {1, 0.9f, 0.2f, 1}, TextAnchor::MiddleCenter);
    if (popup && !canvas->GetComponent<MatchLabels>())
        canvas->AddComponent<MatchLabels>()->popupTemplate = popup;

    DressGameOver(Child(canvas, "gameOverUI"));
    GameObject* countdown = Child(canvas, "Countdown");
    if (Lay(countdown, kStretch)) {
        GameObject* digits = Child(countdown, "coutdownDisplay");
        // Low on the screen, below the hero (in the middle, or higher up near
        // the far wall, where the camera stops short of it).
        if (Lay(digits, Centre({0, -190}, {600, 200}))) Style(digits, 150, kWhite, TextAnchor::MiddleCenter);
    }
    GameObject* quit = Child(canvas, "QuitGame");
    if (Lay(quit, kStretch)) {
        GameObject* panel = Child(quit, "quitPanel");
        if (Lay(panel, kStretch)) {
            Backdrop(panel, {0, 0, 0, 0.6f}, true);
            GameObject* question = Child(panel, "quitText");
            if (Lay(question, Centre({0, 70}, {800, 80})))
                Style(question, 46, kWhite, TextAnchor::MiddleCenter);
        }
    }
    GameObject* loading = Child(canvas, "LoadingGameCanvasInGame");
    if (Lay(loading, kStretch)) {
        GameObject* screen = Child(loading, "loadingChild");
        if (Lay(screen, kStretch)) Backdrop(screen, {0.07f, 0.09f, 0.15f, 1}, true);
        GameObject* text = Child(loading, "loadingText");
        if (Lay(text, Centre({0, 0}, {900, 90}))) Style(text, 46, kWhite, TextAnchor::MiddleCenter);
    }
}
