#include "progression/menu/SettingsDialog.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progression/difficulty/Difficulty.h"
#include "progression/menu/CanvasGroupFade.h"

using namespace platform;

void SettingsDialog::Awake() {
    CanvasGroupFade::Hide(gameModeCG.get());
    if (Text* label = difficultyLabel.get()) label->text = DifficultyCaption();
}

std::string SettingsDialog::DifficultyCaption() {
    std::string name = Difficulty::Name(Difficulty::setting());
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "Difficulty: " + name;
}

void SettingsDialog::NextDifficulty() {
    const int next = (static_cast<int>(Difficulty::setting()) + 1) % 4;
    Difficulty::setSetting(static_cast<Difficulty::Setting>(next));
    if (Text* label = difficultyLabel.get()) label->text = DifficultyCaption();
}

void SettingsDialog::Show() { StartRoutine(CanvasGroupFade::CrossFade(mainCG, gameModeCG)); }

void SettingsDialog::Hide() { StartRoutine(CanvasGroupFade::CrossFade(gameModeCG, mainCG)); }
