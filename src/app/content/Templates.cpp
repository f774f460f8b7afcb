// The characters' templates: the player and the ten bots.
#include "app/content/Templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/balance/BotWitness.h"
#include "app/balance/MatchWatch.h"
#include "app/content/MatchDifficulty.h"
#include "app/content/MouthDepth.h"
#include "app/looks/Looks.h"
#include "match/EnemyInGame.h"
#include "match/Visibility.h"
#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/input/JoystickMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "progression/EnemyData.h"

using namespace platform;

namespace {
using S = CharacterShape;

SphereCollider* Trigger(GameObject* go, float radius, Vec3 center) {
    auto* t = go->AddComponent<SphereCollider>();
    t->setRadius(radius);
    t->setCenter(center);
    t->setIsTrigger(true);
    return t;
}

// A character's mouth: the trigger that eats, tagged "score", a direct child
// of the root. It floats a hair above the ground: a trigger resting on the
// ground would touch it, and be told so, on every physics step.
constexpr float kAboveGround = 0.01f;

GameObject* Mouth(GameObject* root) {
    GameObject* mouth = GameObject::Create("mouth", root->transform());
    mouth->setTag("score");
    return mouth;
}

void AddPlayerMouth(GameObject* root) {
    Trigger(Mouth(root), S::kPlayerMouth, {0, S::kPlayerMouth + kAboveGround, 0});
}

// The bots' mouth is a flat box under the ground (see CharacterShape).
BoxCollider* AddBotMouth(GameObject* root) {
    auto* box = Mouth(root)->AddComponent<BoxCollider>();
    box->setSize({2 * S::kBotMouth, MouthDepth::kHeight, 2 * S::kBotMouth});
    box->setCenter({0, -MouthDepth::DepthFor(0) - MouthDepth::kHeight / 2, 0});
    box->setIsTrigger(true);
    box->gameObject()->AddComponent<MouthDepth>();
    return box;
}

MeshRenderer* AddModel(GameObject* root, Color color) {
    GameObject* model = GameObject::Create("Model", root->transform());
    model->transform()->setLocalPosition({0, 1, 0});
    auto* r = model->AddComponent<MeshRenderer>();
    r->SetMesh("capsule");
    r->material.setColor(color);
    return r;
}

MeshRenderer* AddRing(GameObject* root) {
    GameObject* ring = GameObject::Create("Ring", root->transform());
    GameObject* quad = GameObject::Create("Quad", ring->transform());
    quad->transform()->setLocalPosition({0, 0.02f, 0});
    quad->transform()->setLocalEulerAngles({90, 0, 0});
    quad->transform()->setLocalScale({1.6f, 1.6f, 1});
    auto* r = quad->AddComponent<MeshRenderer>();
    r->SetMesh("quad");
    return r;
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->setTag("Player");
    root->setLayer(S::kCharacterLayer);
    AddModel(root, {0.95f, 0.75f, 0.2f});  // placeholder, replaced by the selected hero
    AddPlayerMouth(root);
    MeshRenderer* ring = AddRing(root);

    GameObject* bar = GameObject::Create("ExpBar", root->transform());
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    GameObject* levelUp = GameObject::Create("LevelUp", root->transform());
    auto* ps = levelUp->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 1.0f;
    ps->burstCount = 30;
    levelUp->SetActive(false);

    auto* cc = root->AddComponent<CharacterController>();
    cc->setRadius(S::kCapsuleRadius);
    cc->setHeight(S::kCapsuleHeight);
    cc->setCenter({0, S::kBellyHeight + S::kCapsuleHeight / 2, 0});
    Trigger(root, S::kBodyRadius, {0, S::kBodyRadius + kAboveGround, 0});
    root->AddComponent<Animator>();
    root->AddComponent<AudioSource>()->clip = "roar";
    // Not much faster than the bots (1.4 to 2.7): a bigger player catches a
    // bot that has not seen it coming, not every bot on the map.
    root->AddComponent<JoystickMover>()->speed = 3.0f;

    auto* pc = root->AddComponent<playerControl>();
    // Twenty real seconds at the match's doubled clock at Normal, thirty at
    // the gentlest: a newcomer who has not found the controls yet is not
    // hunted before then.
    pc->GodModeTime = MatchDifficulty::Current().godModeTime;  // 40 at Normal
    pc->expSlider = slider;
    pc->levelUpParticles = levelUp;
    pc->colorQuad = ring;
    Looks::DressPlayer(root);
    return root;
}

GameObject* BuildBot(int k) {
    GameObject* root = GameObject::Create("enemy" + std::to_string(k));
    root->setTag("enemy");
    root->setLayer(S::kCharacterLayer);
    const float hue = static_cast<float>(k) / 10.0f;
    const Color base{0.3f + 0.6f * hue, 0.8f - 0.5f * hue, 0.5f};
    // The model's root sits at the bot's origin (the bot puts it back there
    // when it starts); the body stands on it.
    GameObject* model = GameObject::Create("Model", root->transform());
    GameObject* bodyObject = GameObject::Create("Body", model->transform());
    bodyObject->transform()->setLocalPosition({0, 1, 0});
    auto* body = bodyObject->AddComponent<MeshRenderer>();
    body->SetMesh("capsule");
    body->material.setColor(base);
    auto* skins = model->AddComponent<EnemyInGame>();
    skins->mRenderer = body;
    for (float shade : {1.0f, 0.75f, 0.55f}) {
        Material m("enemy" + std::to_string(k) + "_skin");
        m.setColor({base.r * shade, base.g * shade, base.b * shade});
        skins->skins.push_back(m);
    }
    bodyObject->AddComponent<Visibility>();
    BoxCollider* mouth = AddBotMouth(root);
    MeshRenderer* ring = AddRing(root);
    Trigger(root, S::kBodyRadius, {0, S::kBodyRadius + kAboveGround, 0});
    auto* animator = root->AddComponent<Animator>();
    root->AddComponent<EnemyData>()->dinoType = static_cast<DinoType>(k);

    auto* e = root->AddComponent<enemy>();
    // Slower than the player, so that a bigger player can catch them and a
    // smaller one can get away. Slow enough, too, that the last units of an
    // approach (where a bot slows to a third of its speed plus 0.5) do not
    // halve its pace between props.
    e->speed = (1.3f + 0.15f * static_cast<float>(k % 5)) * MatchDifficulty::Current().botSpeed;
    e->animator = animator;
    e->colorQuad = ring;
    e->mouth = mouth;
    e->arrowTemplate = "arrow";
    e->players = 1 << S::kCharacterLayer;
    e->boundaries = 1 << S::kWallLayer;
    if (MatchWatch::witnessing()) root->AddComponent<BotWitness>();
    Looks::DressBot(root, k);
    return root;
}
}  // namespace

float CharacterShape::BlockedRise() {
    return kCapsuleRadius - std::sqrt(kCapsuleRadius * kCapsuleRadius - kBlockedReach * kBlockedReach);
}

float CharacterShape::BodyHeight(int level, const std::vector<float>& scale, float drawn) {
    const auto k = static_cast<std::size_t>(level);
    if (level <= 0 || k >= scale.size()) return drawn;
    const float blocked = scale[k - 1] * (kBellyHeight + BlockedRise());
    const float passes = kBellyHeight * (scale[k] - 0.1f);
    return std::max(drawn, (blocked + passes) / 2);
}

void RegisterMatchTemplates() {
    Resources::RegisterTemplate("Player", &BuildPlayer);
    for (int k = 0; k < 10; ++k)
        Resources::RegisterTemplate("enemy" + std::to_string(k), [k] { return BuildBot(k); });
    RegisterEffectTemplates();
}
