// The row of skin buttons under the menu hero: lock badges, the selection
// frame, a preview of any skin on the menu model, and how to unlock a locked
// one. Only an unlocked skin becomes the hero's last used skin.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class CharacterInMainMenu;
namespace platform {
class Text;
}  // namespace platform

class SkinChooserUI : public platform::Component {
public:
    // Button i stands for skin i; each has the children "LockedImage" and "SelectedImage".
    std::vector<platform::Ref<platform::GameObject>> SkinButtons;
    platform::Ref<platform::GameObject> skinLockedPanel;
    platform::Ref<platform::Text> unlockLabel;
    int currentSelectedSkin = 0;

    void OnCharacterChange();
    void SelectSkin(int i);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static CharacterInMainMenu* MenuModel();
    void SetButtonsImages();
    void SetSkinLockedUnlocked();
    void SetLastUsedOrDefaultSkin();
    void ShowSkinLockedPanel(bool heroUnlocked, const std::string& unlockText);
    bool subscribed_ = false;
};
