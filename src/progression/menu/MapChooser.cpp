#include "progression/menu/MapChooser.h"

#include "game/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/menu/CanvasGroupFade.h"

using namespace platform;

void MapChooser::Awake() { CanvasGroupFade::Hide(mapChooserCG.get()); }

void MapChooser::Show() {
    StartRoutine(CanvasGroupFade::CrossFade(mainCG, mapChooserCG));
    Tick(static_cast<Map>(GameState::currentMap()));
}

void MapChooser::Hide() { StartRoutine(CanvasGroupFade::CrossFade(mapChooserCG, mainCG)); }

void MapChooser::SetMap(Map map) {
    GameState::setCurrentMap(static_cast<int>(map));
    Tick(map);
}

void MapChooser::Tick(Map map) {
    const std::string name = ToString(map);
    for (const Ref<GameObject>& entry : maps) {
        if (!entry) continue;
        if (Transform* tick = entry->transform()->Find("Circle/Tick"))
            tick->gameObject()->SetActive(entry->name() == name);
    }
}
