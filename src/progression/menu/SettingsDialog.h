// The settings panel (the sound switch and its sliders, the difficulty),
// faded in over the main panel.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

class SettingsDialog : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> mainCG;
    platform::Ref<platform::CanvasGroup> gameModeCG;  // the settings panel's group

    platform::Ref<platform::Text> difficultyLabel;  // "Difficulty: Adaptive"

    void Show();
    void Hide();
    // Easy, Normal, Hard, Adaptive, and round again; stored at once.
    void NextDifficulty();
    static std::string DifficultyCaption();

protected:
    void Awake() override;
};
