#include "match/EnemyInGame.h"

#include "platform/engine/Random.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;

void EnemyInGame::OnEnable() {
    if (skins.empty()) return;
    const Material& skin = skins[static_cast<std::size_t>(Random::Range(0, static_cast<int>(skins.size())))];
    if (MeshRenderer* r = mRenderer.get()) r->material = skin;
}
