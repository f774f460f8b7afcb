#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class JoystickTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        stick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        stick->handleRange = 100;
    }
    void TearDown() override {
        Input::Reset();
        EngineFixture::TearDown();
    }
    void ExpectAxes(Vec2 want, const char* what) {
        EXPECT_NEAR(stick->Horizontal(), want.x, 1e-3f) << what;
        EXPECT_NEAR(stick->Vertical(), want.y, 1e-3f) << what;
    }

    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DragFromWherePointerWentDownSetsTheAxes) {
    ScriptedInput script;
    script.Drag({400, 300}, {450, 300}, 5);
    Step();
    EXPECT_TRUE(stick->isDragging());
    EXPECT_EQ(stick->center(), Vec2(400, 300));  // the stick appears under the press
    ExpectAxes({0, 0}, "just pressed");
    Step(5);
    ExpectAxes({0.5f, 0}, "half the range to the right");

    script.PointerMove({400, 100});  // far down: full deflection, no more
    Step();
    ExpectAxes({0, -1}, "beyond the range");
    EXPECT_EQ(stick->handlePosition(), Vec2(400, 200));

    script.PointerMove({460, 380});
    Step();
    ExpectAxes({0.6f, 0.8f}, "diagonal");

    script.PointerUp({460, 380});
    Step();
    EXPECT_FALSE(stick->isDragging());
    ExpectAxes({0, 0}, "released");
}

TEST_F(JoystickTest, KeysSteerWhenNoDragIsGoing) {
    struct Case {
        KeyCode a, b;
        Vec2 axes;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {KeyCode::W, KeyCode::None, {0, 1}},       {KeyCode::LeftArrow, KeyCode::None, {-1, 0}},
        {KeyCode::W, KeyCode::D, {d, d}},  // no faster on a diagonal
        {KeyCode::S, KeyCode::DownArrow, {0, -1}}, {KeyCode::A, KeyCode::D, {0, 0}},  // opposite keys cancel
    };
    ScriptedInput script;
    for (const Case& c : cases) {
        script.KeyDown(c.a).KeyDown(c.b);
        Step();
        ExpectAxes(c.axes, "keys");
        script.KeyUp(c.a).KeyUp(c.b);
        Step();
        ExpectAxes({0, 0}, "keys released");
    }

    // A drag wins over held keys.
    script.KeyDown(KeyCode::W).PointerDown({100, 100}).Wait().PointerMove({50, 100});
    Step(2);
    ExpectAxes({-0.5f, 0}, "drag and key");
}

TEST_F(JoystickTest, AGamepadStickSteersOnceOutOfItsRestPosition) {
    ScriptedInput script;
    script.KeyDown(KeyCode::W).Stick({0.1f, -0.1f});  // a stick at rest is never quite at zero
    Step();
    ExpectAxes({0, 1}, "resting stick, key held");
    script.Stick({0.6f, -0.8f});
    Step();
    ExpectAxes({0.6f, -0.8f}, "stick pushed");
    script.Stick({1, 1});
    Step();
    const float d = std::sqrt(0.5f);
    ExpectAxes({d, d}, "a corner is no faster");
}

TEST_F(JoystickTest, FingerDragInsideTheAreaOnly) {
    auto* area = stick->gameObject()->AddComponent<UIRect>();  // lower-left quarter of the screen
    area->anchorMin = area->anchorMax = area->pivot = {0, 0};
    area->sizeDelta = {640, 360};
    ScriptedInput script;
    script.TouchDown(3, {900, 600}).Wait().TouchMove(3, {1000, 600});
    Step(2);
    EXPECT_FALSE(stick->isDragging()) << "pressed outside the area";
    ExpectAxes({0, 0}, "outside");

    script.TouchUp(3, {1000, 600}).Wait().TouchDown(4, {200, 200}).Wait().TouchMove(4, {200, 225});
    Step(3);
    ExpectAxes({0, 0.25f}, "finger");
    script.TouchUp(4, {200, 225});
    Step();
    ExpectAxes({0, 0}, "finger lifted");
}

TEST_F(JoystickTest, InjectedAxesWinUntilCleared) {
    ScriptedInput script;
    script.KeyDown(KeyCode::D);
    stick->Inject({0, -2});
    Step();
    ExpectAxes({0, -1}, "injected, clamped");
    stick->ClearInjection();
    ExpectAxes({1, 0}, "back to the keys");
    stick->setEnabled(false);
    Step();
    ExpectAxes({0, 0}, "switched off");
}
}  // namespace
