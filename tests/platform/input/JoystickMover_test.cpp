#include "platform/input/JoystickMover.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/CharacterController.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class JoystickMoverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        GameObject::Create("Joystick")->AddComponent<Joystick>()->handleRange = 100;
        player = GameObject::Create("Player");
        controller = player->AddComponent<CharacterController>();
        mover = player->AddComponent<JoystickMover>();
        mover->speed = 6;
        mover->turnSpeed = 0;
    }
    void TearDown() override {
        Input::Reset();
        EngineFixture::TearDown();
    }
    Vec3 Position() const { return player->transform()->position(); }

    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
    JoystickMover* mover = nullptr;
};

TEST_F(JoystickMoverTest, MovesByTheAxesTimesSpeedInGameTime) {
    ScriptedInput script;
    script.PointerDown({600, 300}).Wait().PointerMove({600, 350});  // half up: +Z at 3 units/s
    Step(2);
    EXPECT_FLOAT_EQ(mover->horizontalSpeed(), 0);
    EXPECT_FLOAT_EQ(mover->verticalSpeed(), 0.5f);
    const Vec3 start = Position();
    StepSeconds(1.0);
    EXPECT_NEAR(Position().z - start.z, 3.0f, 0.06f);
    EXPECT_NEAR(Position().x - start.x, 0.0f, 1e-4f);
    // It faces where it goes.
    EXPECT_NEAR(player->transform()->forward().z, 1.0f, 1e-4f);

    Time::setTimeScale(2);  // the match clock: twice as far per real second
    const Vec3 before = Position();
    StepSeconds(0.5);
    EXPECT_NEAR(Position().z - before.z, 3.0f, 0.06f);

    Time::setTimeScale(0);  // the countdown: no movement
    const Vec3 frozen = Position();
    StepSeconds(0.5);
    EXPECT_EQ(Position(), frozen);
}

TEST_F(JoystickMoverTest, StopsWithTheControllerAndTurnsGradually) {
    Joystick* stick = FindObjectOfType<Joystick>();
    stick->Inject({-1, 0});
    mover->turnSpeed = 90;  // a quarter turn per second
    Step();
    StepSeconds(0.5);
    // Halfway from facing +Z to facing -X.
    const Vec3 f = player->transform()->forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * math::kRad2Deg, -45.0f, 2.0f);

    controller->setEnabled(false);  // the match is over
    const Vec3 at = Position();
    Step(10);
    EXPECT_EQ(Position(), at);
    EXPECT_FLOAT_EQ(mover->horizontalSpeed(), 0);
}
}  // namespace
