/*
 * Tests hero choice from the stored name to the model on screen. A selector reads the "Dinosaur"
 * preference when it is created, steps through its list on request, writes the new name back and
 * raises OnCharacterChange. Each hero's skins unlock from the play statistics, and an unlock is
 * stored so that it outlives them. Models come from templates looked up by hero name, so those
 * must be registered before anything is shown or spawned.
 */
#include "progression/heroes/CharacterSelector.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progression/ProgressionFixture.h"
#include "progression/heroes/CharacterInGame.h"
#include "progression/heroes/CharacterInMainMenu.h"
#include "progression/heroes/HeroTemplates.h"

using namespace platform;

namespace {
using C = GamePlayDataCollector;
int heroChanges = 0;
// A free function with a global counter, because the delegate is bound to a function named at
// compile time; SetUp resets the count.
void OnHeroChange() { ++heroChanges; }

class CharacterSelectorTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        HeroTemplates::RegisterAll();
        heroChanges = 0;
        CharacterSelector::OnCharacterChange.Add(Delegate<>::Bind<&OnHeroChange>());
        // The menu: a holder with its placeholder child.
        SceneManager::Register("heroTestMenu", -1, [] {
            GameObject* holder = GameObject::Create("DinoHolder");
            holder->setTag("dinoHolder");
            GameObject::Create("Placeholder", holder->transform());
        });
    }
    void TearDown() override {
        // OnCharacterChange is static and outlives the test; a handler left behind would count
        // every later change twice.
        CharacterSelector::OnCharacterChange.Remove(Delegate<>::Bind<&OnHeroChange>());
        ProgressionFixture::TearDown();
        SceneManager::Reset();
    }

    static CharacterSelector* MakeSelector() {
        return GameObject::Create("Selector")->AddComponent<CharacterSelector>();
    }
    static GameObject* Holder() { return GameObject::FindWithTag("dinoHolder"); }
    // Gives only the holder's first child, which is the placeholder for as long as that is still
    // there.
    static std::string ShownModel() {
        GameObject* h = Holder();
        return h && h->transform()->childCount() > 0 ? h->transform()->GetChild(0)->gameObject()->name() : "";
    }
};

TEST_F(CharacterSelectorTest, FirstStartOffersDrinkerWithItsFreeSkins) {
    auto* s = MakeSelector();
    EXPECT_EQ(CharacterSelector::Instance(), s);
    EXPECT_EQ(s->selectedDinosaur(), DinoType::Drinker);
    ASSERT_EQ(s->dinosaurs.size(), 11u);
    EXPECT_EQ(s->dinosaurs.back().price, 200000);
    for (const auto& d : s->dinosaurs) EXPECT_EQ(d.unlocked(), d.type == DinoType::Drinker) << d.name();

    const Dinosaur& drinker = *s->SelectedDinosaur();
    // Indexed by skin: 0 and 4 are free from the start, 1 to 3 have to be earned, and 5 is locked
    // too.
    const bool expectedLocked[] = {false, true, true, true, false, true};
    for (int skin = 0; skin <= 5; ++skin) EXPECT_EQ(drinker.IsSkinLocked(skin), expectedLocked[skin]) << skin;
    EXPECT_EQ(drinker.GetUnlockTextForSkin(1), "Eat 0/100 enemies");
    EXPECT_EQ(drinker.GetUnlockTextForSkin(2), "Eat 0/50 other Drinker");
    EXPECT_EQ(drinker.GetUnlockTextForSkin(3), "Play as Drinker 0/100 games");
    EXPECT_EQ(drinker.GetUnlockTextForSkin(4), "");
}

TEST_F(CharacterSelectorTest, UnlockTextsTakeTheShortFormWithoutARecordOrOnceReached) {
    // The value 11 is none of the heroes, so it has no statistics record. The texts then leave out
    // the count and print the number as the name.
    const Dinosaur unknown(static_cast<DinoType>(11), 0);
    EXPECT_EQ(unknown.GetUnlockTextForSkin(1), "Eat 100 enemies");
    EXPECT_EQ(unknown.GetUnlockTextForSkin(2), "Eat 50 other 11");
    EXPECT_EQ(unknown.GetUnlockTextForSkin(3), "Play as 11 100 games");

    for (int i = 0; i < 12; ++i) C::EnemyKilled(DinoType::Fat_Zombie, DinoType::Fat_Zombie);
    const Dinosaur zombie(DinoType::Fat_Zombie, 500);
    EXPECT_EQ(zombie.GetUnlockTextForSkin(2), "Eat 12/50 other Fat_Zombie");
    for (int i = 0; i < 100; ++i) C::AddPlayedGameCounter(DinoType::Fat_Zombie, 0, 0);
    // At 100 of 100 games the count is dropped, while 12 of 50 kills above still shows it.
    EXPECT_EQ(zombie.GetUnlockTextForSkin(3), "Play as Fat_Zombie 100 games");
}

// The 60 own-type kills pass skin 2's 50, but all kills together are 60 + 39 = 99, one short of
// skin 1's 100.
TEST_F(CharacterSelectorTest, OwnTypeKillsUnlockSkinTwoWhileSkinOneWaits) {
    for (int i = 0; i < 60; ++i) C::EnemyKilled(DinoType::Rat, DinoType::Rat);
    for (int i = 0; i < 39; ++i) C::EnemyKilled(DinoType::Rat, DinoType::Boy);
    const Dinosaur rat(DinoType::Rat, 60000);
    EXPECT_FALSE(rat.IsSkinLocked(2));
    // The IsSkinLocked call above wrote this key: asking about a skin whose goal is reached also
    // stores the unlock. Skin 1, still short of its goal, gets no key.
    EXPECT_TRUE(PlayerPrefs::HasKey("grimlet.rat.skin2"));
    EXPECT_TRUE(rat.IsSkinLocked(1));
    EXPECT_EQ(rat.GetUnlockTextForSkin(1), "Eat 99/100 enemies");
    EXPECT_TRUE(rat.IsSkinLocked(3));
    EXPECT_FALSE(PlayerPrefs::HasKey("grimlet.rat.skin1"));
}

TEST_F(CharacterSelectorTest, AnUnlockedSkinStaysUnlockedAfterTheStatisticsAreCleared) {
    for (int i = 0; i < 100; ++i) C::AddPlayedGameCounter(DinoType::Boy, 1, 1);
    const Dinosaur boy(DinoType::Boy, 200000);
    // This first query has to come before ResetStore, because it is what stores the unlock.
    // Without it the cleared statistics would leave skin 3 locked.
    EXPECT_FALSE(boy.IsSkinLocked(3));
    C::ResetStore();
    EXPECT_FALSE(boy.IsSkinLocked(3));
    EXPECT_TRUE(boy.IsSkinLocked(1));
}

TEST_F(CharacterSelectorTest, StepsForwardWrapAndBackStopsAtTheFirstHero) {
    SceneManager::LoadSceneImmediate("heroTestMenu");
    auto* s = MakeSelector();
    s->modelHolder = Holder();
    // Already at the first hero, so the call changes nothing: no event, no stored name and no
    // model in the holder.
    s->PreviousDinosaur();
    EXPECT_EQ(heroChanges, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Dinosaur"));
    EXPECT_EQ(ShownModel(), "Placeholder");

    // Boy is last in the list, so the next step wraps to Drinker. Setting the hero directly raises
    // no event, which is why the count is 1 after that step.
    s->setSelectedDinosaur(DinoType::Boy);
    s->NextDinosaur();
    EXPECT_EQ(s->selectedDinosaur(), DinoType::Drinker);
    EXPECT_EQ(PlayerPrefs::GetString("Dinosaur"), "Drinker");
    EXPECT_EQ(heroChanges, 1);
    s->NextDinosaur();  // to a locked hero: selected, stored and shown all the same
    s->PreviousDinosaur();
    s->NextDinosaur();
    EXPECT_EQ(s->selectedDinosaur(), DinoType::Fat_Zombie);
    EXPECT_EQ(heroChanges, 4);
    Step();
    // The scene was loaded before the selector existed, so nothing cleared the placeholder. Models
    // from earlier steps are gone after the frame.
    EXPECT_EQ(Holder()->transform()->childCount(), 2);  // the placeholder and the one model
    EXPECT_EQ(s->selectedModel->name(), "Fat_ZombieMenu");
}

TEST_F(CharacterSelectorTest, ASceneWithAHolderShowsTheStoredHero) {
    PlayerPrefs::SetString("Dinosaur", "Chicken");
    // Created before the scene loads, so the selector is there to find the holder, replace its
    // placeholder and show the stored hero.
    MakeSelector();
    SceneManager::LoadSceneImmediate("heroTestMenu");
    Step();
    EXPECT_EQ(ShownModel(), "ChickenMenu");
    EXPECT_EQ(Holder()->transform()->childCount(), 1);
    // The selector came through the scene change.
    EXPECT_EQ(CharacterSelector::Instance()->selectedDinosaur(), DinoType::Chicken);
}

TEST_F(CharacterSelectorTest, AStoredNameThatIsNoHeroLeavesDrinkerAndIsLogged) {
    PlayerPrefs::SetString("Dinosaur", "Dragon");
    EXPECT_EQ(MakeSelector()->selectedDinosaur(), DinoType::Drinker);
    EXPECT_TRUE(Logged("Dragon"));
}

TEST_F(CharacterSelectorTest, ALaterSelectorRemovesItself) {
    auto* first = MakeSelector();
    auto* second = MakeSelector();
    // Fetched before the step, since second no longer points to a live component afterwards. Only
    // the component is removed; its object stays.
    GameObject* secondObject = second->gameObject();
    Step();
    EXPECT_EQ(CharacterSelector::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<CharacterSelector>(), nullptr);
}

TEST_F(CharacterSelectorTest, TheMatchModelWearsTheLastUsedSkin) {
    PlayerPrefs::SetString("Dinosaur", "Monster");
    // The key must match the stored spelling exactly, or the saved skin is not found and the model
    // does not wear skin 3.
    PlayerPrefs::SetInt("Monster.lasusedSkin", 3);
    MakeSelector();
    GameObject* player = GameObject::Create("Player");
    player->transform()->setPosition({4, 0, 2});
    GameObject* body = CharacterSelector::InstantiateDinosaur(player->transform(), false);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Monster");
    EXPECT_EQ(body->transform()->parent(), player->transform());
    EXPECT_EQ(body->transform()->position(), player->transform()->position());
    auto* model = body->GetComponent<CharacterInGame>();
    EXPECT_EQ(model->renderer->material.name(), "Monster_skin3");

    // Skins count from 0, so kSkins is one past the last; the call is ignored and the current
    // material stays.
    model->SetSkin(HeroTemplates::kSkins);  // past the model's materials
    EXPECT_EQ(model->renderer->material.name(), "Monster_skin3");
    model->SetSkin(1);
    EXPECT_EQ(model->renderer->material.name(), "Monster_skin1");
}

// With no template for type 11, the lookup fails under the name "Game/11", which is logged. The
// caller gets null and the player gains no child, so callers must check the result.
TEST_F(CharacterSelectorTest, AHeroWithoutATemplateSpawnsNothing) {
    MakeSelector()->setSelectedDinosaur(static_cast<DinoType>(11));
    GameObject* player = GameObject::Create("Player");
    EXPECT_EQ(CharacterSelector::InstantiateDinosaur(player->transform(), false), nullptr);
    EXPECT_EQ(player->transform()->childCount(), 0);
    EXPECT_TRUE(Logged("Game/11"));
}
}  // namespace
