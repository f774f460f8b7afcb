// The bot's model: each time it appears it wears one of its skins at random.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

class MeshRenderer;

class EnemyInGame : public Component {
public:
    Ref<MeshRenderer> mRenderer;
    std::vector<Material> skins;

protected:
    void OnEnable() override;
};
