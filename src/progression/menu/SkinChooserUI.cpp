#include "progression/menu/SkinChooserUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/heroes/CharacterInMainMenu.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

namespace {
// The menu model needs a moment to be spawned for the scene.
constexpr float kFirstRefreshDelay = 0.1f;

Image* ChildImage(const GameObject& button, std::string_view child) {
    Transform* t = button.transform()->Find(child);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}
}  // namespace

void SkinChooserUI::Start() {
    if (skinLockedPanel) skinLockedPanel->SetActive(false);
    CharacterSelector::OnCharacterChange.Add(Delegate<>::Bind<&SkinChooserUI::OnCharacterChange>(this));
    subscribed_ = true;
    Invoke([this] { OnCharacterChange(); }, kFirstRefreshDelay);
}

void SkinChooserUI::OnDestroy() {
    if (subscribed_)
        CharacterSelector::OnCharacterChange.Remove(
            Delegate<>::Bind<&SkinChooserUI::OnCharacterChange>(this));
    subscribed_ = false;
}

CharacterInMainMenu* SkinChooserUI::MenuModel() {
    CharacterSelector* selector = CharacterSelector::Instance();
    GameObject* model = selector ? selector->selectedModel.get() : nullptr;
    return model ? model->GetComponent<CharacterInMainMenu>() : nullptr;
}

void SkinChooserUI::OnCharacterChange() {
    SetButtonsImages();
    SetSkinLockedUnlocked();
    SetLastUsedOrDefaultSkin();
}

void SkinChooserUI::SetButtonsImages() {
    const CharacterInMainMenu* model = MenuModel();
    if (!model) return;
    for (std::size_t i = 0; i < SkinButtons.size() && i < model->skins.size(); ++i) {
        if (i >= model->skinsSprite.size()) return;
        if (!SkinButtons[i]) continue;
        if (auto* image = SkinButtons[i]->GetComponent<Image>()) image->sprite = model->skinsSprite[i];
    }
}

void SkinChooserUI::SetSkinLockedUnlocked() {
    CharacterSelector* selector = CharacterSelector::Instance();
    const CharacterSelector::Dinosaur* hero = selector ? selector->SelectedDinosaur() : nullptr;
    if (!hero) return;
    for (std::size_t i = 0; i < SkinButtons.size(); ++i) {
        if (!SkinButtons[i]) continue;
        if (Transform* badge = SkinButtons[i]->transform()->Find("LockedImage"))
            badge->gameObject()->SetActive(hero->IsSkinLocked(static_cast<int>(i)));
    }
}

void SkinChooserUI::SetLastUsedOrDefaultSkin() {
    CharacterSelector* selector = CharacterSelector::Instance();
    const CharacterSelector::Dinosaur* hero = selector ? selector->SelectedDinosaur() : nullptr;
    if (!hero) return;
    const int last = hero->lastUsedSkin();
    SelectSkin(last);
    currentSelectedSkin = last;
}

void SkinChooserUI::SelectSkin(int i) {
    if (CharacterInMainMenu* model = MenuModel()) model->SetSkin(i);  // locked skins are previewed too
    CharacterSelector* selector = CharacterSelector::Instance();
    if (const CharacterSelector::Dinosaur* hero = selector ? selector->SelectedDinosaur() : nullptr) {
        currentSelectedSkin = i;
        if (hero->IsSkinLocked(i)) {
            ShowSkinLockedPanel(hero->unlocked(), hero->GetUnlockTextForSkin(currentSelectedSkin));
        } else {
            hero->setLastUsedSkin(i);
            if (skinLockedPanel) skinLockedPanel->SetActive(false);
        }
    }
    for (std::size_t j = 0; j < SkinButtons.size(); ++j) {
        Image* frame = SkinButtons[j] ? ChildImage(*SkinButtons[j], "SelectedImage") : nullptr;
        if (!frame) break;
        frame->setEnabled(static_cast<int>(j) == i);
    }
}

void SkinChooserUI::ShowSkinLockedPanel(bool heroUnlocked, const std::string& unlockText) {
    // A locked hero has its own locked panel; the skin's would cover it.
    if (skinLockedPanel) skinLockedPanel->SetActive(heroUnlocked);
    if (unlockLabel) unlockLabel->text = unlockText;
}
