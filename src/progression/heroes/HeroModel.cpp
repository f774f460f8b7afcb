#include "progression/heroes/HeroModel.h"

using namespace platform;

void HeroModel::SetSkin(int idx) {
    MeshRenderer* r = renderer.get();
    if (!r || idx < 0 || idx >= static_cast<int>(skins.size())) return;
    r->material = skins[static_cast<std::size_t>(idx)];
}
