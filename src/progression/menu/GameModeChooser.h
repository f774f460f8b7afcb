// The mode panel: classic or battle royale, with the current one highlighted.
#pragma once
#include "platform/engine/Component.h"

class CanvasGroup;
class Text;

class GameModeChooser : public Component {
public:
    struct ModeUI {
        Ref<Text> description;
        Ref<GameObject> selected;  // the highlight
    };

    Ref<CanvasGroup> mainCG;
    Ref<CanvasGroup> gameModeCG;
    ModeUI classic;
    ModeUI battleRoyale;

    void Show();
    void Hide();
    void SelectClassic();
    void SelectBattleRoyale();

protected:
    void Awake() override;

private:
    void Highlight();
};
