// Spawn templates of a match: the player, the ten bots and the effects.
#include "app/content/Templates.h"

#include <string>

#include "match/enemy.h"
#include "match/existTime.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {
// A character's mouth: the trigger that eats, tagged "score", a direct child of the root.
void AddMouth(GameObject* root, float radius) {
    GameObject* mouth = GameObject::Create("mouth", root->transform());
    mouth->setTag("score");
    mouth->transform()->setLocalPosition({0, 0.5f, 0.6f});
    auto* trigger = mouth->AddComponent<SphereCollider>();
    trigger->setRadius(radius);
    trigger->setIsTrigger(true);
}

void AddBody(GameObject* root, Vec4 color) {
    GameObject* model = GameObject::Create("Model", root->transform());
    auto* r = model->AddComponent<MeshRenderer>();
    r->mesh = "capsule";
    r->material.SetColor("_Color", color);
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->setTag("Player");
    root->setLayer(8);
    AddBody(root, {0.95f, 0.75f, 0.2f, 1});  // placeholder model, replaced by the hero
    AddMouth(root, 0.6f);
    auto* cc = root->AddComponent<CharacterController>();
    cc->setRadius(0.5f);
    cc->setHeight(2.0f);
    cc->setCenter({0, 1, 0});
    root->AddComponent<playerControl>();
    return root;
}

GameObject* BuildBot(int k) {
    GameObject* root = GameObject::Create("enemy" + std::to_string(k));
    root->setTag("enemy");
    root->setLayer(8);
    const float hue = static_cast<float>(k) / 10.0f;
    AddBody(root, {0.3f + 0.6f * hue, 0.8f - 0.5f * hue, 0.5f, 1});
    AddMouth(root, 0.6f);
    auto* body = root->AddComponent<SphereCollider>();
    body->setRadius(0.5f);
    body->setCenter({0, 0.5f, 0});
    body->setIsTrigger(true);
    auto* e = root->AddComponent<enemy>();
    e->speed = 4.0f + 0.2f * static_cast<float>(k % 5);
    return root;
}

GameObject* BuildDeadFx() {
    GameObject* fx = GameObject::Create("dead_fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->duration = 1.0f;
    ps->Play();
    fx->AddComponent<existTime>()->eTime = 2;
    return fx;
}
}  // namespace

void RegisterMatchTemplates() {
    Resources::RegisterTemplate("Player", &BuildPlayer);
    for (int k = 0; k < 10; ++k) Resources::RegisterTemplate("enemy" + std::to_string(k), [k] { return BuildBot(k); });
    Resources::RegisterTemplate("dead_fx", &BuildDeadFx);
}
