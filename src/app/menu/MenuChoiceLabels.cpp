#include "app/menu/MenuChoiceLabels.h"

#include "game/GameState.h"
#include "platform/ui/Text.h"

using namespace platform;

const char* MenuChoiceLabels::ModeName(int mode) {
    return mode == static_cast<int>(GameMode::battle) ? "Battle Royale" : "Classic";
}

const char* MenuChoiceLabels::MapCaption(int map) {
    static const char* captions[] = {"City", "Sci-Fi", "Pirate", "Town"};
    return map >= 0 && map < 4 ? captions[map] : "City";
}

void MenuChoiceLabels::Update() {
    if (modeLabel) modeLabel->text = ModeName(static_cast<int>(GameState::currentMode()));
    if (mapLabel) mapLabel->text = MapCaption(GameState::currentMap());
}
