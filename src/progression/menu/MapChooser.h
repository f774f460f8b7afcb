// The map panel: one entry per map, named as the map, each with its check
// mark at "Circle/Tick".
#pragma once
#include <vector>

#include "game/GameEnums.h"
#include "platform/engine/Component.h"

class CanvasGroup;

class MapChooser : public Component {
public:
    Ref<CanvasGroup> mainCG;
    Ref<CanvasGroup> mapChooserCG;
    std::vector<Ref<GameObject>> maps;

    void Show();
    void Hide();
    void SetCity() { SetMap(Map::City); }
    void SetSciFi() { SetMap(Map::SciFi); }
    void SetPirate() { SetMap(Map::Pirate); }
    void SetTown() { SetMap(Map::Town); }
    void SetMap(Map map);

protected:
    void Awake() override;

private:
    void Tick(Map map);
};
