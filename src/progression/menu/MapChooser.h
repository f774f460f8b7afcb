// The map panel: one entry per map, named as the map, each with its check
// mark at "Circle/Tick".
#pragma once
#include <vector>

#include "game/GameEnums.h"
#include "platform/engine/Component.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

class MapChooser : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> mainCG;
    platform::Ref<platform::CanvasGroup> mapChooserCG;
    std::vector<platform::Ref<platform::GameObject>> maps;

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
