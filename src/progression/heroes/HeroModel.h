// What the menu and the match models of a hero share: the renderer that wears
// the skin and the skin materials the model carries (as many as its assets
// provide, so a skin index may well be past the end).
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class HeroModel : public platform::Component {
public:
    platform::Ref<platform::MeshRenderer> renderer;
    std::vector<platform::Material> skins;

    // Puts material idx on the renderer; an index without a material, or a
    // model without a renderer, leaves the current material on.
    void SetSkin(int idx);
};
