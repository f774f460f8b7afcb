// The first match of an install teaches eating, once.
#include "app/content/FirstMatchHint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/CharacterFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using namespace platform;

namespace {
class FirstMatchHintTest : public CharacterFixture {
protected:
    gameManage* match = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        PlayerPrefs::UseMemoryOnly();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 18, -14});
        cam->transform()->setEulerAngles({52, 0, 0});
        cam->AddComponent<Camera>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Holder();
        match = BuildMatch(20, 0);
        Step();
    }

    FirstMatchHint* MakeHint() {
        GameObject* go = GameObject::Create("FirstMatchHint", canvas->transform());
        go->AddComponent<UIRect>()->Stretch();
        auto* hint = go->AddComponent<FirstMatchHint>();
        GameObject* line = GameObject::Create("hintText", go->transform());
        hint->text = line->AddComponent<Text>();
        hint->textRect = line->AddComponent<UIRect>();
        hint->textRect->sizeDelta = {760, 56};
        GameObject* arrow = GameObject::Create("hintArrow", go->transform());
        hint->arrow = arrow->AddComponent<UIRect>();
        hint->arrow->sizeDelta = {56, 56};
        return hint;
    }

    GameObject* Hero() { return GameObject::FindWithTag("Player"); }

    // Which way the arrow points on screen (it points up unturned).
    static Vec2 Pointing(const UIRect& arrow) {
        const Vec3 up = arrow.transform()->localRotation() * Vec3{0, 1, 0};
        return glm::normalize(Vec2{up.x, up.y});
    }
};
}  // namespace

TEST_F(FirstMatchHintTest, ShowsInTheFirstMatchUntilAFewMealsAndNeverAgain) {
    Hero()->transform()->setPosition({0, 0, 0});
    Prop({6, 0, 0}, 0)->transform()->SetParent(ObjHolder::Holder());   // edible, to the right
    Prop({-2, 0, 0}, 2)->transform()->SetParent(ObjHolder::Holder());  // nearer, but too big
    FirstMatchHint* hint = MakeHint();
    Step();
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
    EXPECT_EQ(hint->text->text, FirstMatchHint::kText);
    ASSERT_TRUE(hint->arrow->gameObject()->activeInHierarchy());
    const Vec2 way = Pointing(*hint->arrow.get());
    EXPECT_GT(way.x, 0.9f) << "towards the edible prop, not the nearer big one";
    EXPECT_EQ(PlayerPrefs::GetInt(FirstMatchHint::kShownKey), 1);

    match->eatenObjects = FirstMatchHint::kMeals - 1;
    Step();
    EXPECT_TRUE(hint->gameObject()->activeInHierarchy());
    match->eatenObjects = FirstMatchHint::kMeals;
    Step();
    EXPECT_FALSE(hint->gameObject()->activeInHierarchy());

    // The next match of the same install.
    FirstMatchHint* again = MakeHint();
    match->eatenObjects = 0;
    Step();
    EXPECT_FALSE(again->gameObject()->activeInHierarchy());
}

TEST_F(FirstMatchHintTest, TheTextNeverCoversTheHero) {
    FirstMatchHint* hint = MakeHint();
    const Camera* cam = Camera::main();
    for (float z : {-20.0f, -12.0f, -8.0f, -4.0f, 0.0f, 6.0f, 14.0f}) {
        Hero()->transform()->setPosition({0, 0, z});
        Step();
        const Vec3 v = cam->WorldToViewportPoint(Hero()->transform()->position());
        const Vec2 hero{v.x * static_cast<float>(Screen::width()),
                        v.y * static_cast<float>(Screen::height())};
        const Rect r = hint->textRect->ScreenRect();
        // The hero's body stands about 1.5 units tall: keep it and its feet clear.
        const Vec3 top = cam->WorldToViewportPoint(Hero()->transform()->position() + Vec3{0, 2, 0});
        const float topY = top.y * static_cast<float>(Screen::height());
        EXPECT_TRUE(r.min().y > topY || r.max().y < hero.y) << "hero at z " << z << " " << r;
    }
}

TEST_F(FirstMatchHintTest, GoesWhenTheMatchEndsOrTheHeroIsEaten) {
    FirstMatchHint* hint = MakeHint();
    Step();
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
    Hero()->GetComponent<playerControl>()->playerDead = true;
    Step();
    EXPECT_FALSE(hint->gameObject()->activeInHierarchy());
}
