#include "progression/heroes/HeroTemplates.h"

#include <array>

#include "game/EnumValues.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progression/heroes/CharacterInGame.h"
#include "progression/heroes/CharacterInMainMenu.h"

using namespace platform;

namespace {
// One colour per hero, in roster order.
constexpr std::array<Color, 11> kHeroColors{{
    {0.55f, 0.35f, 0.20f},
    {0.45f, 0.60f, 0.30f},
    {0.35f, 0.40f, 0.45f},
    {0.80f, 0.80f, 0.85f},
    {0.90f, 0.90f, 0.95f},
    {0.50f, 0.20f, 0.55f},
    {0.50f, 0.45f, 0.40f},
    {0.30f, 0.40f, 0.25f},
    {0.70f, 0.45f, 0.25f},
    {0.95f, 0.85f, 0.30f},
    {0.30f, 0.55f, 0.90f},
}};

// Skin 0 is the hero's colour; the others are darker, lighter, inverted and gold.
std::vector<Material> Skins(DinoType hero) {
    const Color c = kHeroColors[static_cast<std::size_t>(hero)];
    const std::array<Color, HeroTemplates::kSkins> tints{{
        c,
        {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f},
        {0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f},
        {1 - c.r, 1 - c.g, 1 - c.b},
        {1.0f, 0.78f, 0.2f},
    }};
    std::vector<Material> skins;
    for (int i = 0; i < HeroTemplates::kSkins; ++i) {
        Material m(ToString(hero) + "_skin" + std::to_string(i));
        m.setColor(tints[static_cast<std::size_t>(i)]);
        skins.push_back(std::move(m));
    }
    return skins;
}

template <typename Model>
GameObject* Build(DinoType hero, const std::string& name) {
    GameObject* root = GameObject::Create(name);
    auto* model = root->template AddComponent<Model>();
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->setLocalPosition({0, 1, 0});
    auto* renderer = body->AddComponent<MeshRenderer>();
    renderer->SetMesh("capsule");
    model->skins = Skins(hero);
    renderer->material = model->skins.front();
    model->renderer = renderer;
    return root;
}
}  // namespace

void HeroTemplates::RegisterAll() {
    for (DinoType hero : EnumValues::heroes) {
        if (!Resources::HasTemplate(MenuName(hero)))
            Resources::RegisterTemplate(MenuName(hero), [hero] {
                GameObject* root = Build<CharacterInMainMenu>(hero, ToString(hero) + "Menu");
                auto* model = root->GetComponent<CharacterInMainMenu>();
                root->AddComponent<AudioSource>()->clip = "roar";
                for (int i = 0; i < kSkins; ++i)
                    model->skinsSprite.push_back(ToString(hero) + "_skin" + std::to_string(i));
                return root;
            });
        if (!Resources::HasTemplate(GameName(hero)))
            Resources::RegisterTemplate(GameName(hero),
                                        [hero] { return Build<CharacterInGame>(hero, ToString(hero)); });
    }
}
