// The skin row under the menu hero, driven by taps on the real buttons.
#include <gtest/gtest.h>

#include "app/menu/MenuFixture.h"
#include "platform/ui/Image.h"
#include "progression/heroes/CharacterInGame.h"
#include "progression/heroes/CharacterInMainMenu.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

namespace {
Dinosaur& Selected() { return *CharacterSelector::Instance()->SelectedDinosaur(); }

const Material& MenuModelMaterial() {
    return CharacterSelector::Instance()
        ->selectedModel->GetComponent<CharacterInMainMenu>()
        ->renderer->material;
}

bool FrameOn(int skin) {
    GameObject* frame =
        GameObject::Find("MenuCanvas/Main/Skins/Skin" + std::to_string(skin) + "/SelectedImage");
    return frame && frame->GetComponent<Image>()->enabled();
}

TEST_F(MenuFixture, ALockedSkinIsPreviewedAndExplainedButNotKept) {
    PlayerPrefs::SetInt("Drinker.lasusedSkin", 4);
    OpenMenu();
    EXPECT_TRUE(FrameOn(4));
    EXPECT_TRUE(Shown("Main/Skins/Skin2/LockedImage"));
    EXPECT_FALSE(Shown("Main/Skins/Skin4/LockedImage"));
    EXPECT_FALSE(Shown("Main/SkinLocked"));

    ASSERT_TRUE(Press("Main/Skins/Skin2"));
    EXPECT_TRUE(Shown("Main/SkinLocked"));
    EXPECT_EQ(TextAt("Main/SkinLocked/UnlockText"), Selected().GetUnlockTextForSkin(2));
    EXPECT_FALSE(TextAt("Main/SkinLocked/UnlockText").empty());
    EXPECT_TRUE(FrameOn(2));
    EXPECT_FALSE(FrameOn(4));
    EXPECT_EQ(Selected().lastUsedSkin(), 4);
    const auto* menuModel = CharacterSelector::Instance()->selectedModel->GetComponent<CharacterInMainMenu>();
    EXPECT_EQ(MenuModelMaterial().color(), menuModel->skins[2].color());  // previewed

    // The match model wears the stored skin, not the previewed one.
    GameObject* holder = GameObject::Create("PlayerBody");
    GameObject* body = CharacterSelector::InstantiateDinosaur(holder->transform(), false);
    ASSERT_NE(body, nullptr);
    const auto* matchModel = body->GetComponent<CharacterInGame>();
    EXPECT_EQ(matchModel->renderer->material.color(), matchModel->skins[4].color());
}

TEST_F(MenuFixture, EachSkinButtonShowsTheImageOfItsOwnSkin) {
    OpenMenu();
    const auto* menuModel = CharacterSelector::Instance()->selectedModel->GetComponent<CharacterInMainMenu>();
    ASSERT_GE(menuModel->skinsSprite.size(), 2u);
    for (std::size_t i = 0; i < menuModel->skinsSprite.size(); ++i) {
        GameObject* button = GameObject::Find("MenuCanvas/Main/Skins/Skin" + std::to_string(i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->GetComponent<Image>()->sprite, menuModel->skinsSprite[i]) << "button " << i;
    }
    EXPECT_NE(menuModel->skinsSprite[0], menuModel->skinsSprite[1]) << "the images tell the skins apart";
}

TEST_F(MenuFixture, AnUnlockedSkinBecomesTheLastUsedOne) {
    OpenMenu();
    Press("Main/Skins/Skin2");
    ASSERT_TRUE(Press("Main/Skins/Skin4"));
    EXPECT_EQ(Selected().lastUsedSkin(), 4);
    EXPECT_FALSE(Shown("Main/SkinLocked"));
}

TEST_F(MenuFixture, OnALockedHeroTheSkinPanelStaysHidden) {
    OpenMenu();
    Press("Main/NextHero");  // Fat_Zombie, not bought
    ASSERT_TRUE(Shown("Main/HeroLocked"));
    ASSERT_TRUE(Press("Main/Skins/Skin2"));
    EXPECT_FALSE(Shown("Main/SkinLocked"));
    EXPECT_TRUE(FrameOn(2));
}

TEST_F(MenuFixture, ASkinWhoseConditionWasMetLosesItsLockWhenTheMenuComesUp) {
    PlayerPrefs::SetString(Dinosaur(DinoType::Drinker, 0).SkinKey(1), "true");
    OpenMenu();
    EXPECT_FALSE(Shown("Main/Skins/Skin1/LockedImage"));
    EXPECT_TRUE(Shown("Main/Skins/Skin2/LockedImage"));
}
}  // namespace
