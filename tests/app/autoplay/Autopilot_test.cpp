#include "app/autoplay/Autopilot.h"

#include "match/CharacterFixture.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"

using namespace platform;

class AutopilotTest : public CharacterFixture {
protected:
    Joystick* stick = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        Holder();
        auto* cam = GameObject::Create("cam");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 30, 0});
        cam->transform()->setEulerAngles({90, 0, 0});  // straight down: the whole neighbourhood in view
        cam->AddComponent<Camera>();
        stick = GameObject::Create("stick")->AddComponent<Joystick>();
        Autopilot::Install();
    }
    Vec2 AxesAfter(float seconds) {
        StepSeconds(seconds);
        return stick->Direction();
    }
};

TEST_F(AutopilotTest, GoesForWhatItCanEat) {
    auto* me = Spawn<playerControl>("Player", {0, 0, 0});
    Prop({6, 0, 0}, 0);                                       // low enough to eat
    Prop({-3, 0, 0}, 4, ObjectType::Building, {3, 2.5f, 3});  // too tall: it would only block
    Freeze();
    const Vec2 axes = AxesAfter(0.5);
    EXPECT_GT(axes.x, 0.9f);
    EXPECT_NEAR(glm::length(axes), 1.0f, 1e-3f);
    (void)me;
}

TEST_F(AutopilotTest, RunsFromABiggerBotCloseBy) {
    Spawn<playerControl>("Player", {0, 0, 0});
    Spawn<enemy>("enemy0", {0, 0, -1.5f}, 1, 2.0f);
    Freeze();
    const Vec2 axes = AxesAfter(0.5);
    EXPECT_GT(axes.y, 0.8f) << "away from the bot, which is south of it";
}

TEST_F(AutopilotTest, ChasesASmallerBot) {
    auto* me = Spawn<playerControl>("Player", {0, 0, 0}, 1, 2.0f);
    Spawn<enemy>("enemy0", {-5, 0, 0}, 0, 1.0f);
    Freeze();
    const Vec2 axes = AxesAfter(0.5);
    EXPECT_LT(axes.x, -0.9f);
    (void)me;
}
