#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/input/ScriptedInput.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(InputTest, EdgesBelongToTheFrameTheyHappenIn) {
    ScriptedInput script;
    script.KeyDown(KeyCode::Escape).Wait(3).KeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step(2);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(script.done());
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    ScriptedInput script;
    script.TouchDown(7, {100, 100}).Wait().Wait().TouchMove(7, {130, 90}).Wait().TouchUp(7, {130, 90});
    using P = Touch::Phase;
    const P expected[] = {P::Began, P::Stationary, P::Moved, P::Ended};
    for (P phase : expected) {
        Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SecondFingerAndPointerAreIndependent) {
    ScriptedInput script;
    script.TouchDown(1, {10, 10}).TouchDown(2, {50, 50}).PointerDown({300, 200});
    script.Wait().TouchUp(1, {10, 10}).TouchMove(2, {60, 50});
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 200));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, 0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
}
}  // namespace
