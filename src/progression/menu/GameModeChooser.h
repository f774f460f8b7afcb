// The mode panel: classic or battle royale, with the current one highlighted.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

class GameModeChooser : public platform::Component {
public:
    struct ModeUI {
        platform::Ref<platform::Text> description;
        platform::Ref<platform::GameObject> selected;  // the highlight
    };

    platform::Ref<platform::CanvasGroup> mainCG;
    platform::Ref<platform::CanvasGroup> gameModeCG;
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
