// Templates the characters and props create as they go: name labels, the
// off-screen arrows and the effects.
#include <array>

#include "app/content/ArrowLabel.h"
#include "app/content/Templates.h"
#include "match/ResetPosition.h"
#include "match/existTime.h"
#include "match/name.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/WorldText.h"

using namespace platform;

namespace {
// Label colours, in the order characters take them.
constexpr std::array<Color, 10> kLabelColors{{
    {0.95f, 0.26f, 0.21f},
    {0.13f, 0.59f, 0.95f},
    {0.30f, 0.69f, 0.31f},
    {1.00f, 0.76f, 0.03f},
    {0.61f, 0.15f, 0.69f},
    {1.00f, 0.34f, 0.13f},
    {0.00f, 0.74f, 0.83f},
    {0.91f, 0.12f, 0.39f},
    {0.55f, 0.76f, 0.29f},
    {0.47f, 0.33f, 0.28f},
}};

GameObject* BuildName() {
    GameObject* root = GameObject::Create("name");
    auto* label = root->AddComponent<name>();
    label->colorList.assign(kLabelColors.begin(), kLabelColors.end());
    GameObject* text = GameObject::Create("nameText", root->transform());
    text->transform()->setLocalPosition({0, 3.0f, 0});
    text->AddComponent<WorldText>()->characterSize = 0.6f;
    return root;
}

GameObject* BuildArrow() {
    GameObject* root = GameObject::Create("Arrow");
    root->AddComponent<UIRect>()->sizeDelta = {48, 48};
    root->AddComponent<Image>()->sprite = "arrow";
    GameObject* label = GameObject::Create("Text", root->transform());
    label->AddComponent<UIRect>()->sizeDelta = {160, 24};
    label->transform()->setLocalPosition({0, -34, 0});
    label->AddComponent<ArrowLabel>();
    auto* text = label->AddComponent<Text>();
    text->fontSize = 15;  // readable at 800x600
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return root;
}

GameObject* Effect(const char* name, float duration, float lifetime) {
    GameObject* fx = GameObject::Create(name);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->duration = duration;
    ps->burstCount = 20;
    ps->emissionRate = 0;
    fx->AddComponent<existTime>()->eTime = lifetime;
    return fx;
}
}  // namespace

void RegisterEffectTemplates() {
    Resources::RegisterTemplate("name", &BuildName);
    Resources::RegisterTemplate("arrow", &BuildArrow);
    Resources::RegisterTemplate("dead_fx", [] { return Effect("dead_fx", 1.0f, 2.0f); });
    Resources::RegisterTemplate("smoke_fx", [] {
        // A puff the size of a passer-by: a car's is three times it and a
        // building's six, which keeps a building's cloud about the building's
        // size instead of a quarter of the screen.
        GameObject* fx = Effect("smoke_fx", 1.0f, 2.0f);
        fx->transform()->setLocalScale({0.25f, 0.25f, 0.25f});
        fx->GetComponent<ParticleSystem>()->startSpeed = 1.5f;
        return fx;
    });
    Resources::RegisterTemplate("eat_fx", [] {
        GameObject* fx = Effect("eat_fx", 0.5f, 1.5f);
        fx->AddComponent<ResetPosition>();  // stays on the eater as it moves
        return fx;
    });
}
