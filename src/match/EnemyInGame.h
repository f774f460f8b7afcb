// The bot's model: each time it appears it wears one of its skins at random.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

class EnemyInGame : public platform::Component {
public:
    platform::Ref<platform::MeshRenderer> mRenderer;
    std::vector<platform::Material> skins;

protected:
    void OnEnable() override;
};
