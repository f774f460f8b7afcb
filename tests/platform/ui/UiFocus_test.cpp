// Keyboard and gamepad players move a focus over the buttons and press it.
#include "platform/ui/UiFocus.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Clicks {
    int count = 0;
    void Count() { ++count; }
};

class UiFocusTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Focus")->AddComponent<UiFocus>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // A row of two at the top, one under them.
        left = Make("Left", {400, 500});
        right = Make("Right", {800, 500});
        below = Make("Below", {600, 200});
        below->onClick.Add(Delegate<>::Bind<&Clicks::Count>(&clicks));
    }
    Button* Make(const char* name, Vec2 at) {
        GameObject* go = GameObject::Create(name, canvas->transform());
        auto* rect = go->AddComponent<UIRect>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {200, 80};
        rect->setAnchoredPosition(at);
        go->AddComponent<Image>();
        return go->AddComponent<Button>();
    }
    void Tap(KeyCode key) {
        script.Tap(key);
        Step(2);
    }
    ScriptedInput script;
    GameObject* canvas = nullptr;
    Button *left = nullptr, *right = nullptr, *below = nullptr;
    Clicks clicks;
};

TEST_F(UiFocusTest, TabWalksTheButtonsInReadingOrderAndReturnPressesTheFocusedOne) {
    EXPECT_EQ(UiFocus::focused(), nullptr);
    Tap(KeyCode::Tab);
    EXPECT_EQ(UiFocus::focused(), left);
    Tap(KeyCode::Tab);
    EXPECT_EQ(UiFocus::focused(), right);
    Tap(KeyCode::Tab);
    EXPECT_EQ(UiFocus::focused(), below);
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks.count, 1);
    Tap(KeyCode::Tab);
    EXPECT_EQ(UiFocus::focused(), left);  // round again
}

TEST_F(UiFocusTest, ArrowsGoToTheNearestButtonThatWaySkippingOnesThatCannotBeTapped) {
    Tap(KeyCode::Tab);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(UiFocus::focused(), right);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(UiFocus::focused(), below);
    below->interactable = false;
    Step();
    EXPECT_EQ(UiFocus::focused(), nullptr);
    Tap(KeyCode::Tab);
    EXPECT_EQ(UiFocus::focused(), left);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(UiFocus::focused(), left);  // nothing pressable below any more
    Tap(KeyCode::Space);
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(UiFocusTest, InAMatchTheArrowsSteerAndLeaveTheFocusAlone) {
    GameObject::Create("Stick")->AddComponent<Joystick>();
    Tap(KeyCode::Tab);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(UiFocus::focused(), left);
}
}  // namespace
