// The row of skin buttons under the menu hero: lock badges, the selection
// frame, a preview of any skin on the menu model, and how to unlock a locked
// one. Only an unlocked skin becomes the hero's last used skin.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class CharacterInMainMenu;
class Text;

class SkinChooserUI : public Component {
public:
    // Button i stands for skin i; each has the children "LockedImage" and "SelectedImage".
    std::vector<Ref<GameObject>> SkinButtons;
    Ref<GameObject> skinLockedPanel;
    Ref<Text> unlockLabel;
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
