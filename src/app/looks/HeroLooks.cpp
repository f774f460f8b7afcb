#include "app/looks/HeroLooks.h"

#include <cstddef>

#include "app/looks/HeroMotion.h"
#include "app/looks/Looks.h"
#include "game/EnumValues.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelCatalog.h"
#include "progression/heroes/CharacterInGame.h"
#include "progression/heroes/CharacterInMainMenu.h"
#include "progression/heroes/HeroTemplates.h"

using namespace platform;

namespace {
using P = ModelPart;
using Parts = std::vector<ModelPart>;

constexpr Color kWhite{0.96f, 0.96f, 0.94f};
constexpr Color kInk{0.07f, 0.07f, 0.09f};
constexpr Color kFace{0.98f, 0.80f, 0.66f};
constexpr Color kBoot{0.18f, 0.16f, 0.15f};
constexpr Color kRed{0.86f, 0.14f, 0.12f};
constexpr Color kOrange{0.98f, 0.62f, 0.12f};
constexpr Color kSteel{0.32f, 0.34f, 0.38f};
constexpr Color kWood{0.50f, 0.32f, 0.17f};

// Skins per hero, in roster order: the hero's colour, then four looks the
// skin chooser offers.
constexpr std::array<std::array<Color, HeroLooks::kSkins>, 11> kSkinColors{{
    {{{0.62f, 0.42f, 0.26f},
      {0.28f, 0.52f, 0.78f},
      {0.55f, 0.70f, 0.32f},
      {0.80f, 0.30f, 0.32f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.50f, 0.70f, 0.36f},
      {0.62f, 0.48f, 0.78f},
      {0.45f, 0.66f, 0.70f},
      {0.80f, 0.56f, 0.42f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.42f, 0.48f, 0.36f},
      {0.30f, 0.38f, 0.55f},
      {0.70f, 0.60f, 0.42f},
      {0.25f, 0.25f, 0.28f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.45f, 0.25f, 0.62f},
      {0.20f, 0.22f, 0.30f},
      {0.85f, 0.22f, 0.28f},
      {0.18f, 0.60f, 0.55f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.90f, 0.92f, 0.95f},
      {0.55f, 0.80f, 0.70f},
      {0.58f, 0.72f, 0.92f},
      {0.95f, 0.70f, 0.78f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.58f, 0.24f, 0.62f},
      {0.25f, 0.62f, 0.35f},
      {0.82f, 0.36f, 0.18f},
      {0.22f, 0.40f, 0.78f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.58f, 0.54f, 0.52f},
      {0.36f, 0.30f, 0.26f},
      {0.92f, 0.90f, 0.86f},
      {0.55f, 0.42f, 0.62f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.36f, 0.45f, 0.28f},
      {0.62f, 0.55f, 0.40f},
      {0.34f, 0.38f, 0.42f},
      {0.22f, 0.30f, 0.50f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.72f, 0.48f, 0.28f},
      {0.45f, 0.35f, 0.28f},
      {0.85f, 0.85f, 0.80f},
      {0.32f, 0.45f, 0.30f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.97f, 0.95f, 0.88f},
      {0.62f, 0.40f, 0.22f},
      {0.25f, 0.22f, 0.22f},
      {0.95f, 0.80f, 0.35f},
      {0.95f, 0.78f, 0.22f}}},
    {{{0.26f, 0.52f, 0.92f},
      {0.88f, 0.28f, 0.26f},
      {0.30f, 0.70f, 0.40f},
      {0.98f, 0.62f, 0.15f},
      {0.95f, 0.78f, 0.22f}}},
}};

// A pair of cartoon eyes looking along +Z.
void Eyes(Parts& p, float y, float z, float gap = 0.14f, float size = 0.2f) {
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(P::Fixed("sphere", {side * gap, y, z}, Vec3(size), kWhite));
        p.push_back(P::Fixed("sphere", {side * gap, y, z + size * 0.38f}, Vec3(size * 0.48f), kInk));
    }
}

void Legs(Parts& p, float gap = 0.22f, Color color = kBoot) {
    for (float side : {-1.0f, 1.0f})
        p.push_back(P::Fixed("capsule", {side * gap, -0.82f, 0.02f}, {0.24f, 0.18f, 0.26f}, color));
}

Parts Drinker() {
    Parts p{P::Tinted("sphere", {0, -0.22f, 0}, {1.0f, 1.05f, 0.9f}),
            P::Tinted("sphere", {0, 0.58f, 0.02f}, Vec3(0.68f)),
            P::Fixed("sphere", {0, 0.52f, 0.36f}, Vec3(0.17f), kRed),
            // The mug, with its foam.
            P::Fixed("cylinder", {0.56f, -0.05f, 0.24f}, {0.28f, 0.17f, 0.28f}, {0.88f, 0.62f, 0.16f}),
            P::Fixed("sphere", {0.56f, 0.13f, 0.24f}, {0.3f, 0.14f, 0.3f}, kWhite),
            P::Tinted("capsule", {0.45f, -0.1f, 0.1f}, {0.2f, 0.2f, 0.2f}, Color::White(), {0, 0, 60})};
    Eyes(p, 0.68f, 0.27f);
    Legs(p);
    return p;
}

Parts FatZombie() {
    Parts p{P::Tinted("sphere", {0, -0.25f, 0}, {1.2f, 1.1f, 1.1f}),
            P::Tinted("sphere", {0, 0.6f, 0.08f}, Vec3(0.62f)),
            P::Fixed("box", {0, -0.38f, 0}, {1.16f, 0.26f, 1.06f}, {0.36f, 0.26f, 0.2f}),
            P::Fixed("box", {0, 0.44f, 0.38f}, {0.3f, 0.08f, 0.05f}, {0.3f, 0.08f, 0.1f})};
    // Arms reaching forward, the way zombies walk.
    for (float side : {-1.0f, 1.0f})
        p.push_back(P::Tinted("capsule", {side * 0.52f, 0.12f, 0.42f}, {0.24f, 0.36f, 0.24f}, Color::White(),
                              {90, 0, 0}));
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(P::Fixed("sphere", {side * 0.14f, 0.68f, 0.33f}, Vec3(0.17f), {0.95f, 0.9f, 0.45f}));
        p.push_back(P::Fixed("sphere", {side * 0.14f, 0.68f, 0.4f}, Vec3(0.07f), kRed));
    }
    Legs(p, 0.3f);
    return p;
}

Parts Gunner() {
    Parts p{P::Tinted("capsule", {0, -0.3f, 0}, {0.82f, 0.52f, 0.72f}),
            P::Fixed("sphere", {0, 0.5f, 0.02f}, Vec3(0.6f), kFace),
            P::Tinted("sphere", {0, 0.64f, 0}, {0.68f, 0.46f, 0.68f}, {0.75f, 0.75f, 0.75f}),
            P::Fixed("box", {0, 0.5f, 0.28f}, {0.52f, 0.13f, 0.1f}, kInk),
            P::Fixed("box", {0.5f, -0.12f, 0.3f}, {0.16f, 0.18f, 0.78f}, kSteel),
            P::Fixed("cylinder", {0.5f, -0.06f, 0.78f}, {0.08f, 0.16f, 0.08f}, kInk, {90, 0, 0})};
    Legs(p);
    return p;
}

Parts Mask() {
    Parts p{P::Tinted("capsule", {0, -0.26f, 0}, {0.8f, 0.58f, 0.7f}),
            P::Tinted("sphere", {0, 0.55f, 0}, Vec3(0.62f)),
            P::Fixed("box", {0, 0.54f, 0.3f}, {0.5f, 0.52f, 0.1f}, kWhite),
            P::Fixed("box", {0, -0.12f, -0.36f}, {0.9f, 1.05f, 0.07f}, {0.55f, 0.1f, 0.14f}, {8, 0, 0})};
    for (float side : {-1.0f, 1.0f})
        p.push_back(P::Fixed("sphere", {side * 0.12f, 0.6f, 0.35f}, {0.12f, 0.08f, 0.05f}, kInk));
    Legs(p);
    return p;
}

Parts Medic() {
    Parts p{P::Tinted("capsule", {0, -0.26f, 0}, {0.86f, 0.6f, 0.76f}),
            P::Fixed("sphere", {0, 0.55f, 0.02f}, Vec3(0.6f), kFace),
            P::Tinted("cylinder", {0, 0.86f, 0}, {0.42f, 0.08f, 0.42f}),
            P::Fixed("box", {0, -0.06f, 0.4f}, {0.3f, 0.09f, 0.05f}, kRed),
            P::Fixed("box", {0, -0.06f, 0.4f}, {0.09f, 0.3f, 0.05f}, kRed),
            P::Fixed("box", {0, 0.86f, 0.21f}, {0.14f, 0.04f, 0.03f}, kRed),
            P::Fixed("box", {0, 0.86f, 0.21f}, {0.04f, 0.14f, 0.03f}, kRed)};
    Eyes(p, 0.6f, 0.25f, 0.12f, 0.15f);
    Legs(p, 0.22f, kWhite);
    return p;
}

Parts Monster() {
    Parts p{P::Tinted("sphere", {0, -0.1f, 0}, {1.2f, 1.35f, 1.1f}),
            P::Fixed("box", {0, -0.12f, 0.5f}, {0.7f, 0.2f, 0.12f}, {0.35f, 0.05f, 0.08f}),
            // One big eye: every child's favourite monster.
            P::Fixed("sphere", {0, 0.3f, 0.42f}, Vec3(0.42f), kWhite),
            P::Fixed("sphere", {0, 0.3f, 0.6f}, Vec3(0.2f), kInk)};
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(P::Fixed("cone", {side * 0.36f, 0.72f, 0}, {0.2f, 0.45f, 0.2f}, {0.95f, 0.92f, 0.8f},
                             {0, 0, -side * 22}));
        p.push_back(
            P::Fixed("cone", {side * 0.16f, -0.06f, 0.56f}, {0.09f, 0.14f, 0.09f}, kWhite, {180, 0, 0}));
    }
    Legs(p, 0.3f, {0.25f, 0.1f, 0.25f});
    return p;
}

Parts Rat() {
    Parts p{
        P::Tinted("sphere", {0, -0.45f, -0.05f}, {0.82f, 0.75f, 1.1f}),
        P::Tinted("sphere", {0, 0.02f, 0.42f}, {0.56f, 0.5f, 0.6f}),
        P::Tinted("cone", {0, -0.02f, 0.84f}, {0.3f, 0.44f, 0.3f}, Color::White(), {90, 0, 0}),
        P::Fixed("sphere", {0, -0.02f, 1.04f}, Vec3(0.1f), kInk),
        P::Fixed("cylinder", {0, -0.6f, -0.82f}, {0.07f, 0.42f, 0.07f}, {0.95f, 0.65f, 0.7f}, {-65, 0, 0})};
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(P::Tinted("sphere", {side * 0.25f, 0.34f, 0.32f}, {0.3f, 0.3f, 0.07f}));
        p.push_back(
            P::Fixed("sphere", {side * 0.25f, 0.34f, 0.34f}, {0.2f, 0.2f, 0.05f}, {0.95f, 0.65f, 0.7f}));
    }
    Eyes(p, 0.12f, 0.64f, 0.13f, 0.13f);
    Legs(p, 0.25f, {0.95f, 0.65f, 0.7f});
    return p;
}

Parts Soldier() {
    Parts p{P::Tinted("capsule", {0, -0.26f, 0}, {0.82f, 0.6f, 0.72f}),
            P::Fixed("sphere", {0, 0.53f, 0.02f}, Vec3(0.58f), kFace),
            P::Tinted("sphere", {0, 0.7f, -0.02f}, {0.68f, 0.42f, 0.72f}, {0.8f, 0.8f, 0.8f}),
            P::Tinted("box", {0, 0.62f, 0.3f}, {0.56f, 0.05f, 0.2f}, {0.8f, 0.8f, 0.8f}),
            P::Fixed("box", {0, -0.1f, -0.45f}, {0.6f, 0.62f, 0.3f}, {0.3f, 0.33f, 0.22f})};
    Eyes(p, 0.52f, 0.26f, 0.11f, 0.14f);
    Legs(p);
    return p;
}

Parts Thak() {
    Parts p{P::Tinted("capsule", {0, -0.24f, 0}, {1.0f, 0.6f, 0.82f}),
            P::Fixed("sphere", {0, 0.56f, 0.04f}, Vec3(0.6f), kFace),
            P::Fixed("box", {0, 0.62f, 0.3f}, {0.5f, 0.08f, 0.08f}, {0.3f, 0.18f, 0.1f}),
            // The club.
            P::Fixed("cylinder", {0.62f, 0.02f, 0.25f}, {0.12f, 0.42f, 0.12f}, kWood, {30, 0, 0}),
            P::Fixed("sphere", {0.62f, 0.38f, 0.46f}, {0.34f, 0.42f, 0.34f}, kWood)};
    for (float x : {-0.18f, 0.0f, 0.18f})
        p.push_back(P::Tinted("cone", {x, 0.92f, 0}, {0.16f, 0.26f, 0.16f}, {0.6f, 0.6f, 0.6f}));
    Eyes(p, 0.52f, 0.3f, 0.12f, 0.14f);
    Legs(p, 0.26f, kFace);
    return p;
}

Parts Chicken() {
    Parts p{P::Tinted("sphere", {0, -0.22f, -0.04f}, {0.92f, 1.1f, 0.98f}),
            P::Tinted("sphere", {0, 0.55f, 0.14f}, Vec3(0.56f)),
            P::Fixed("cone", {0, 0.48f, 0.5f}, {0.2f, 0.3f, 0.2f}, kOrange, {90, 0, 0}),
            P::Fixed("sphere", {0, 0.34f, 0.42f}, {0.1f, 0.16f, 0.08f}, kRed)};
    for (float z : {0.0f, 0.12f, 0.24f})
        p.push_back(P::Fixed("sphere", {0, 0.86f - z * 0.2f, z}, {0.1f, 0.2f, 0.14f}, kRed));
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(
            P::Tinted("sphere", {side * 0.49f, -0.16f, -0.04f}, {0.18f, 0.56f, 0.5f}, {0.9f, 0.9f, 0.9f}));
        p.push_back(P::Fixed("cylinder", {side * 0.2f, -0.86f, 0.02f}, {0.08f, 0.14f, 0.08f}, kOrange));
    }
    Eyes(p, 0.63f, 0.37f, 0.13f, 0.13f);
    return p;
}

Parts Boy() {
    Parts p{P::Tinted("capsule", {0, -0.36f, 0}, {0.72f, 0.46f, 0.62f}),
            P::Fixed("sphere", {0, 0.44f, 0.02f}, Vec3(0.78f), kFace),
            P::Tinted("sphere", {0, 0.7f, -0.02f}, {0.8f, 0.42f, 0.8f}),
            P::Tinted("box", {0, 0.66f, 0.44f}, {0.52f, 0.05f, 0.36f}),
            P::Fixed("box", {0, -0.68f, 0}, {0.66f, 0.2f, 0.56f}, {0.2f, 0.25f, 0.45f})};
    Eyes(p, 0.46f, 0.36f, 0.15f, 0.18f);
    Legs(p, 0.18f, kFace);
    return p;
}

Parts PartsOf(DinoType hero) {
    switch (hero) {
        case DinoType::Drinker:
            return Drinker();
        case DinoType::Fat_Zombie:
            return FatZombie();
        case DinoType::Gunner:
            return Gunner();
        case DinoType::Mask:
            return Mask();
        case DinoType::Medic:
            return Medic();
        case DinoType::Monster:
            return Monster();
        case DinoType::Rat:
            return Rat();
        case DinoType::Soldier:
            return Soldier();
        case DinoType::Thak:
            return Thak();
        case DinoType::Chicken:
            return Chicken();
        case DinoType::Boy:
            return Boy();
        default:
            return {};
    }
}

std::size_t IndexOf(DinoType hero) {
    const int i = static_cast<int>(hero);
    return i >= 0 && i < static_cast<int>(kSkinColors.size()) ? static_cast<std::size_t>(i) : 0;
}

// The model's "Body" child, drawn as the hero's model in a window (and as a
// plain capsule of the same size headless, where nobody sees it).
MeshRenderer* AddBody(GameObject* root, DinoType hero, HeroModel& model) {
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->setLocalPosition({0, 1, 0});
    auto* renderer = body->AddComponent<MeshRenderer>();
    renderer->SetMesh(Looks::enabled() ? HeroLooks::ModelName(hero) : "capsule");
    renderer->SetBoundsSize({1, 2, 1});  // the capsule's, so that views see the hero as before
    model.skins = HeroLooks::Skins(hero);
    renderer->material = model.skins.front();
    model.renderer = renderer;
    if (Looks::enabled()) body->AddComponent<HeroMotion>();
    return renderer;
}
}  // namespace

Color HeroLooks::SkinColor(DinoType hero, int skin) {
    const auto& set = kSkinColors[IndexOf(hero)];
    return set[static_cast<std::size_t>(skin >= 0 && skin < kSkins ? skin : 0)];
}

std::vector<Material> HeroLooks::Skins(DinoType hero) {
    std::vector<Material> skins;
    for (int i = 0; i < kSkins; ++i) {
        Material m(ToString(hero) + "_skin" + std::to_string(i));
        m.setColor(SkinColor(hero, i));
        skins.push_back(std::move(m));
    }
    return skins;
}

void HeroLooks::RegisterModels() {
    for (DinoType hero : EnumValues::heroes) ModelCatalog::Register(ModelName(hero), PartsOf(hero));
}

GameObject* HeroLooks::BuildGame(DinoType hero) {
    GameObject* root = GameObject::Create(ToString(hero));
    auto* model = root->AddComponent<CharacterInGame>();
    AddBody(root, hero, *model)->showWhenHidden = true;
    // The hero's own roar; the player character plays the one on its model.
    if (Looks::enabled()) root->AddComponent<AudioSource>()->clip = RoarClip(hero);
    return root;
}

GameObject* HeroLooks::BuildMenu(DinoType hero) {
    GameObject* root = GameObject::Create(ToString(hero) + "Menu");
    auto* model = root->AddComponent<CharacterInMainMenu>();
    AddBody(root, hero, *model);
    root->AddComponent<AudioSource>()->clip = Looks::enabled() ? RoarClip(hero) : "roar";
    for (int i = 0; i < kSkins; ++i)
        model->skinsSprite.push_back(ToString(hero) + "_skin" + std::to_string(i));
    return root;
}

void HeroLooks::RegisterTemplates() {
    for (DinoType hero : EnumValues::heroes) {
        Resources::RegisterTemplate(HeroTemplates::GameName(hero), [hero] { return BuildGame(hero); });
        Resources::RegisterTemplate(HeroTemplates::MenuName(hero), [hero] { return BuildMenu(hero); });
    }
}
