#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what << " " << got;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what << " " << got;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what << " " << got;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what << " " << got;
}

class CanvasLayoutTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::ResetToHeadless();
        EngineFixture::TearDown();
    }
};

TEST_F(CanvasLayoutTest, ElementRectangleInItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const Rect parent{0, 0, 800, 600};
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-30, 20},
         {100, 50},
         {320, 295, 100, 50}},
        {"top-right corner, pivot on it",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {200, 100},
         {590, 490, 200, 100}},
        {"stretched with 20 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 760, 560}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {0, 0, 800, 120}},
    };
    for (const Case& c : cases) {
        auto* r = GameObject::Create("Element")->AddComponent<UIRect>();
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->sizeDelta = c.size;
        r->setAnchoredPosition(c.position);
        ExpectRect(r->ComputeRect(parent), c.expected, c.name);
    }
}

TEST_F(CanvasLayoutTest, NestedElementsLayOutInScaledCanvasUnits) {
    Screen::SetSize(1280, 720);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;  // 1280 x 720 pixels are 640 x 360 units

    GameObject* panelGo = GameObject::Create("Panel", root->transform());
    auto* panel = panelGo->AddComponent<UIRect>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {0.5f, 1};
    panel->sizeDelta = {0, 0};
    GameObject* iconGo = GameObject::Create("Icon", panelGo->transform());
    auto* icon = iconGo->AddComponent<UIRect>();
    icon->sizeDelta = {40, 40};

    ExpectRect(panel->RectInCanvas(), {0, 0, 320, 360}, "panel");
    ExpectRect(icon->RectInCanvas(), {140, 160, 40, 40}, "icon");
    ExpectRect(icon->ScreenRect(), {280, 320, 80, 80}, "icon on screen");

    // Moving the transform moves the rectangle: the arrows are placed this way.
    iconGo->transform()->setLocalPosition({10, -20, 0});
    ExpectRect(icon->RectInCanvas(), {150, 140, 40, 40}, "moved icon");
}

TEST_F(CanvasLayoutTest, ScaleWithScreenSizeMatchesWidthHeightOrBetween) {
    auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    const Vec2 screen{720, 1280};  // a phone half again smaller, same shape
    const Vec2 wide{1920, 1080};   // the same layout on its side
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {screen, 0, 2.0f / 3},     {screen, 1, 2.0f / 3}, {wide, 0, 1920.0f / 1080},
        {wide, 1, 1080.0f / 1920}, {wide, 0.5f, 1},  // the geometric middle of the two
    };
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-4f) << c.match;
    }
    // A minimised window never produces a zero or infinite scale.
    EXPECT_GT(scaler->ComputeScaleFactor({0, 0}), 0);
}
}  // namespace

// A banner on its own canvas keeps its strip: every other screen canvas lays
// out above (or below) it while it shows, and over the whole screen once it
// hides.
TEST_F(CanvasLayoutTest, ScreenCanvasesKeepTheBannersStripFreeWhileItShows) {
    Screen::SetSize(800, 600);
    GameObject* game = GameObject::Create("game");
    game->AddComponent<Canvas>();
    auto* scaler = game->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    auto place = [&](const char* name, Vec2 anchor) {
        auto* r = GameObject::Create(name, game->transform())->AddComponent<UIRect>();
        r->anchorMin = r->anchorMax = r->pivot = anchor;
        r->sizeDelta = {140, 56};
        return r;
    };
    UIRect* quit = place("quit", {0, 0});
    UIRect* timer = place("timer", {0.5f, 1});

    GameObject* ads = GameObject::Create("ads");
    ads->AddComponent<Canvas>()->keepsStripFree = false;
    auto* strip = GameObject::Create("banner", ads->transform())->AddComponent<UIRect>();
    strip->anchorMin = {0, 0};
    strip->anchorMax = {1, 0};
    strip->pivot = {0.5f, 0};
    strip->sizeDelta = {0, 50};
    Canvas::KeepFree(strip);

    struct Case {
        const char* what;
        float stripAnchor;  // 0 bottom, 1 top; <0 hidden
    };
    for (const Case& c : {Case{"bottom", 0}, Case{"top", 1}, Case{"hidden", -1}}) {
        strip->gameObject()->SetActive(c.stripAnchor >= 0);
        if (c.stripAnchor >= 0) strip->anchorMin.y = strip->anchorMax.y = strip->pivot.y = c.stripAnchor;
        const Rect s = strip->ScreenRect(), q = quit->ScreenRect(), t = timer->ScreenRect();
        if (c.stripAnchor == 0) {
            EXPECT_NEAR(q.y, s.max().y, 1e-3f) << c.what << ": the bottom row stands on the banner";
            EXPECT_NEAR(t.max().y, 600, 1e-3f) << c.what;
        } else if (c.stripAnchor == 1) {
            EXPECT_NEAR(t.max().y, s.y, 1e-3f) << c.what << ": the top row hangs under the banner";
            EXPECT_NEAR(q.y, 0, 1e-3f) << c.what;
        } else {
            EXPECT_NEAR(q.y, 0, 1e-3f) << c.what;
            EXPECT_NEAR(t.max().y, 600, 1e-3f) << c.what;
        }
        // The same layout, only moved and scaled into the free part.
        const Rect free = game->GetComponent<Canvas>()->pixelRect();
        EXPECT_NEAR(free.height, c.stripAnchor >= 0 ? 600 - s.height : 600, 1e-3f) << c.what;
        EXPECT_NEAR(q.width, 140 * game->GetComponent<Canvas>()->scaleFactor(), 1e-3f) << c.what;
    }
    Canvas::KeepFree(nullptr);
}
