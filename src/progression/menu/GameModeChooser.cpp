#include "progression/menu/GameModeChooser.h"

#include "framework/fire/settings/GameSettings.h"
#include "game/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progression/menu/CanvasGroupFade.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

void GameModeChooser::Awake() { CanvasGroupFade::Hide(gameModeCG.get()); }

void GameModeChooser::Show() {
    StartRoutine(CanvasGroupFade::CrossFade(mainCG, gameModeCG));
    const float seconds = GameSettings::instance ? GameSettings::instance->GameTime : 120.0f;
    if (classic.description)
        classic.description->text =
            "Get highest score in " + NumberFormat::ShortestFloat(seconds / 60) + " minutes";
    Highlight();
}

void GameModeChooser::Hide() { StartRoutine(CanvasGroupFade::CrossFade(gameModeCG, mainCG)); }

void GameModeChooser::SelectClassic() {
    GameState::setCurrentMode(GameMode::normal);
    Highlight();
}

void GameModeChooser::SelectBattleRoyale() {
    GameState::setCurrentMode(GameMode::battle);
    Highlight();
}

void GameModeChooser::Highlight() {
    const bool battle = GameState::currentMode() == GameMode::battle;
    if (classic.selected) classic.selected->SetActive(!battle);
    if (battleRoyale.selected) battleRoyale.selected->SetActive(battle);
}
