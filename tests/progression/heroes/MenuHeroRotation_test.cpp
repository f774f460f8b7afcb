#include "progression/heroes/MenuHeroRotation.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "progression/ProgressionFixture.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

namespace {
class MenuHeroRotationTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Input::Reset();
        holder = GameObject::Create("DinoHolder");
        holder->transform()->setEulerAngles({0, 30, 0});
        GameObject* menu = GameObject::Create("Menu");
        menu->SetActive(false);
        rotation = menu->AddComponent<MenuHeroRotation>();
        rotation->heroHolder = holder;
        rotation->rotateSpeed = 10;
        menu->SetActive(true);
    }
    // Signed yaw change since the start, in degrees.
    float Turned() const {
        const Quat delta = glm::inverse(math::FromEuler({0, 30, 0})) * holder->transform()->rotation();
        return glm::degrees(2.0f * std::atan2(delta.y, delta.w));
    }
    GameObject* holder = nullptr;
    MenuHeroRotation* rotation = nullptr;
};

TEST_F(MenuHeroRotationTest, DraggingRightTurnsBackwardsAtMostOneAndAHalfDegreesAFrame) {
    ScriptedInput script;
    script.PointerDown({100, 100}).Wait().PointerMove({160, 100}).Wait(10).PointerUp({160, 100});
    Step(12);
    // The frame the pointer went down turns 0 (no distance yet); then ten held
    // frames at 60 px, which would be 10 degrees a frame, held to 1.5.
    EXPECT_NEAR(Turned(), -1.5f * 10, 0.01f);
    Step(5);  // released: no more turning
    EXPECT_NEAR(Turned(), -1.5f * 10, 0.01f);
}

TEST_F(MenuHeroRotationTest, ASmallDragTurnsForwardsOnEitherSideAndAHeroChangeResets) {
    ScriptedInput script;
    script.PointerDown({100, 100}).Wait().PointerMove({112, 100}).Wait(3).PointerUp({112, 100});
    Step(5);
    // 12 px x 10 x 1/60 s = 2 degrees, held to 1.5, forwards although to the right.
    EXPECT_NEAR(Turned(), 1.5f * 3, 0.01f);

    CharacterSelector::OnCharacterChange.Raise();
    EXPECT_NEAR(Turned(), 0, 0.01f);
    rotation->gameObject()->SetActive(false);
    EXPECT_TRUE(CharacterSelector::OnCharacterChange.Empty());
}
}  // namespace
