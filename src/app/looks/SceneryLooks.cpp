#include "app/looks/SceneryLooks.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelCatalog.h"

using namespace platform;

namespace {
using P = ModelPart;
using Parts = std::vector<ModelPart>;

constexpr Color kWindow{0.95f, 0.88f, 0.55f};
constexpr Color kInk{0.12f, 0.12f, 0.14f};

// A fixed, evenly spread sequence for placing decoration: the same map looks
// the same every time, and the game's random numbers are left alone.
float Spread(unsigned i, unsigned salt) {
    unsigned x = i * 747796405U + salt * 2891336453U;
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    return static_cast<float>(x & 0xffffU) / 65536.0f;
}

GameObject* Piece(const std::string& name, const std::string& mesh, Vec3 position, Vec3 scale, Color color,
                  float yaw = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    go->transform()->setEulerAngles({0, yaw, 0});
    go->transform()->setLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->castShadows = false;
    r->material.setColor(color);
    return go;
}

void Recolor(const char* name, Color c) {
    if (GameObject* go = GameObject::Find(name))
        if (auto* r = go->GetComponent<MeshRenderer>())
            r->material.setColor(c.WithAlpha(r->material.color().a));
}

// Flat marks on the ground, a hair above it.
void Decal(const std::string& name, Vec3 at, Vec2 size, Color c, float yaw = 0, float lift = 0.012f) {
    Piece(name, "box", {at.x, lift, at.z}, {size.x, 0.01f, size.y}, c, yaw);
}

void CityGround(float half) {
    const Color road{0.25f, 0.26f, 0.28f}, line{0.95f, 0.92f, 0.8f}, walk{0.62f, 0.62f, 0.6f};
    for (float at : {-20.0f, 0.0f, 20.0f}) {
        Decal("Road", {at, 0, 0}, {7, 2 * half}, road);
        Decal("Road", {0, 0, at}, {2 * half, 7}, road, 0, 0.013f);
        for (float d = -half + 2; d < half - 1; d += 4) {
            const float m = std::fmod(d + 400.0f, 20.0f);
            if (m < 4.5f || m > 15.5f) continue;  // keep the crossings clear
            Decal("Lane", {at, 0, d}, {0.25f, 1.8f}, line, 0, 0.016f);
            Decal("Lane", {d, 0, at}, {1.8f, 0.25f}, line, 0, 0.016f);
        }
        for (float side : {-4.2f, 4.2f}) {
            Decal("Kerb", {at + side, 0, 0}, {1.4f, 2 * half}, walk, 0, 0.011f);
            Decal("Kerb", {0, 0, at + side}, {2 * half, 1.4f}, walk, 0, 0.011f);
        }
    }
}

void SciFiGround(float half) {
    for (unsigned i = 0; i < 18; ++i) {
        const float x = (Spread(i, 1) * 2 - 1) * (half - 4), z = (Spread(i, 2) * 2 - 1) * (half - 4);
        const float r = 2 + Spread(i, 3) * 4;
        Piece("Crater", "cylinder", {x, 0.01f, z}, {r, 0.01f, r}, {0.58f, 0.3f, 0.2f});
        Piece("CraterRim", "cylinder", {x, 0.005f, z}, {r * 1.25f, 0.01f, r * 1.25f}, {0.78f, 0.45f, 0.3f});
    }
    for (float at : {-18.0f, 18.0f}) {
        Decal("Path", {at, 0, 0}, {0.3f, 2 * half}, {0.3f, 0.9f, 0.95f});
        Decal("Path", {0, 0, at}, {2 * half, 0.3f}, {0.3f, 0.9f, 0.95f});
    }
}

void PirateGround(float half) {
    // Wet sand along the walls, the tide's line.
    const Color wet{0.68f, 0.58f, 0.4f};
    Decal("Tide", {0, 0, half - 2}, {2 * half, 4}, wet);
    Decal("Tide", {0, 0, -half + 2}, {2 * half, 4}, wet);
    Decal("Tide", {half - 2, 0, 0}, {4, 2 * half}, wet, 0, 0.013f);
    Decal("Tide", {-half + 2, 0, 0}, {4, 2 * half}, wet, 0, 0.013f);
    for (unsigned i = 0; i < 14; ++i) {
        const float x = (Spread(i, 4) * 2 - 1) * (half - 6), z = (Spread(i, 5) * 2 - 1) * (half - 6);
        Piece("Shell", "sphere", {x, 0.02f, z}, {0.5f, 0.1f, 0.4f}, {0.98f, 0.85f, 0.8f});
        Decal("Planks", {x * 0.7f, 0, z * 0.5f}, {1.2f, 6}, {0.55f, 0.38f, 0.22f}, Spread(i, 6) * 180);
    }
}

void TownGround(float half) {
    const Color dirt{0.62f, 0.5f, 0.34f}, cobble{0.7f, 0.68f, 0.64f};
    Decal("Path", {0, 0, 0}, {5, 2 * half}, dirt);
    Decal("Path", {0, 0, 0}, {2 * half, 5}, dirt, 0, 0.013f);
    Piece("Square", "cylinder", {0, 0.014f, 0}, {16, 0.01f, 16}, cobble);
    Piece("Well", "cylinder", {0, 0.3f, 0}, {1.6f, 0.3f, 1.6f}, {0.55f, 0.55f, 0.52f});
    for (unsigned i = 0; i < 30; ++i) {
        const float x = (Spread(i, 7) * 2 - 1) * (half - 3), z = (Spread(i, 8) * 2 - 1) * (half - 3);
        Piece("Flowers", "sphere", {x, 0.05f, z}, {0.5f, 0.12f, 0.5f},
              i % 3 == 0   ? Color{0.95f, 0.9f, 0.4f}
              : i % 3 == 1 ? Color{0.95f, 0.5f, 0.6f}
                           : Color{0.8f, 0.8f, 0.98f});
    }
}

// The world beyond the walls: a ring of pieces from kSkylineFrom outwards.
void Beyond(Map map, float half) {
    const auto& pal = SceneryLooks::PaletteOf(map);
    Piece("Outside", "plane", {0, -0.02f, 0}, {60, 1, 60}, pal.outside);
    const unsigned count = map == Map::City ? 56 : 40;
    for (unsigned i = 0; i < count; ++i) {
        const float a =
            (static_cast<float>(i) + Spread(i, 9) * 0.6f) / static_cast<float>(count) * 2 * math::kPi;
        const float r = SceneryLooks::kSkylineFrom + Spread(i, 10) * 45 + (half - 40);
        const Vec3 at{std::cos(a) * r, 0, std::sin(a) * r};
        const float s = Spread(i, 11);
        switch (map) {
            case Map::City: {
                const float w = 7 + s * 8, h = 14 + Spread(i, 12) * 34;
                Piece("Skyline", "City/Skyline", {at.x, h / 2, at.z}, {w, h, w * (0.8f + s * 0.4f)},
                      Color{0.62f + s * 0.2f, 0.66f + s * 0.15f, 0.72f + s * 0.1f}, a * math::kRad2Deg);
                break;
            }
            case Map::SciFi: {
                const float w = 14 + s * 24, h = 8 + Spread(i, 12) * 22;
                Piece("Hill", "cone", {at.x, h / 2, at.z}, {w, h, w}, {0.62f, 0.3f + s * 0.1f, 0.22f});
                if (i % 5 == 0)
                    Piece("FarDome", "sphere", {at.x * 0.9f, 0, at.z * 0.9f}, Vec3(12),
                          {0.85f, 0.88f, 0.92f});
                break;
            }
            case Map::Pirate: {
                if (i % 3) break;  // mostly open sea
                const float w = 12 + s * 16;
                Piece("Island", "sphere", {at.x, 0, at.z}, {w, 3 + s * 3, w * 0.8f}, {0.9f, 0.8f, 0.55f});
                Piece("IslandPalm", "Pirate/Palm", {at.x, 5, at.z}, Vec3(4 + s * 2), {0.3f, 0.62f, 0.28f});
                break;
            }
            case Map::Town: {
                const float w = 20 + s * 26;
                Piece("Hill", "sphere", {at.x, 0, at.z}, {w, 8 + s * 10, w}, {0.42f, 0.62f + s * 0.1f, 0.3f});
                Piece("FarTree", "Town/Pine", {at.x * 0.93f, 5, at.z * 0.93f}, {3, 5, 3},
                      {0.22f, 0.48f, 0.25f});
                break;
            }
            default:
                break;
        }
    }
}
}  // namespace

const SceneryLooks::Palette& SceneryLooks::PaletteOf(Map map) {
    static const std::array<Palette, 4> palettes{{
        {{0.64f, 0.80f, 0.95f},
         {0.5f, 0.52f, 0.54f},
         {0.55f, 0.56f, 0.6f},
         {0.36f, 0.37f, 0.4f},
         {1, 0.97f, 0.9f},
         1.0f},
        {{0.55f, 0.45f, 0.62f},
         {0.82f, 0.48f, 0.32f},
         {0.5f, 0.55f, 0.62f},
         {0.7f, 0.38f, 0.26f},
         {1, 0.9f, 0.85f},
         1.05f},
        {{0.55f, 0.85f, 0.98f},
         {0.8f, 0.7f, 0.48f},
         {0.5f, 0.35f, 0.2f},
         {0.2f, 0.55f, 0.75f},
         {1, 0.95f, 0.82f},
         1.0f},
        {{0.68f, 0.84f, 0.96f},
         {0.46f, 0.68f, 0.34f},
         {0.6f, 0.58f, 0.54f},
         {0.4f, 0.62f, 0.3f},
         {1, 0.96f, 0.88f},
         1.0f},
    }};
    const int i = static_cast<int>(map);
    return palettes[static_cast<std::size_t>(i >= 0 && i < 4 ? i : 0)];
}

void SceneryLooks::RegisterModels() {
    // Tall arena pieces, in the unit box they replace.
    Parts tower{P::Tinted("box", {0, -0.02f, 0}, {0.8f, 0.96f, 0.8f}),
                P::Fixed("box", {0, 0.48f, 0}, {0.9f, 0.04f, 0.9f}, kInk),
                P::Fixed("cylinder", {0, 0.55f, 0}, {0.06f, 0.05f, 0.06f}, kInk)};
    for (int i = 0; i < 6; ++i)
        for (float face : {-1.0f, 1.0f}) {
            const float y = -0.4f + static_cast<float>(i) * 0.15f;
            tower.push_back(P::Fixed("box", {0, y, face * 0.41f}, {0.56f, 0.06f, 0.01f}, kWindow));
            tower.push_back(P::Fixed("box", {face * 0.41f, y, 0}, {0.01f, 0.06f, 0.56f}, kWindow));
        }
    ModelCatalog::Register("City/Tower", tower);
    Parts mast{P::Fixed("cylinder", {0, -0.47f, 0}, {0.9f, 0.03f, 0.9f}, {0.5f, 0.52f, 0.56f}),
               P::Tinted("cylinder", {0, 0, 0}, {0.22f, 0.48f, 0.22f})};
    for (float y : {-0.2f, 0.1f, 0.35f})
        mast.push_back(P::Fixed("cylinder", {0, y, 0}, {0.7f, 0.01f, 0.7f}, {0.3f, 0.9f, 0.95f}));
    mast.push_back(P::Fixed("sphere", {0, 0.5f, 0}, {0.3f, 0.05f, 0.3f}, {0.95f, 0.25f, 0.2f}));
    ModelCatalog::Register("SciFi/Mast", mast);
    Parts palm{P::Fixed("cylinder", {0, -0.1f, 0}, {0.3f, 0.42f, 0.3f}, {0.55f, 0.38f, 0.22f})};
    for (int i = 0; i < 6; ++i)
        palm.push_back(P::Tinted("box", {0, 0.34f, 0}, {1.8f, 0.02f, 0.35f}, Color::White(),
                                 {0, static_cast<float>(i) * 60.0f, -15}));
    palm.push_back(P::Fixed("sphere", {0.1f, 0.3f, 0.05f}, {0.25f, 0.04f, 0.25f}, {0.4f, 0.26f, 0.12f}));
    ModelCatalog::Register("Pirate/Palm", palm);
    Parts pine{P::Fixed("cylinder", {0, -0.38f, 0}, {0.25f, 0.12f, 0.25f}, {0.45f, 0.3f, 0.18f})};
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        pine.push_back(
            P::Tinted("cone", {0, -0.15f + k * 0.22f, 0}, {1.3f - k * 0.3f, 0.4f, 1.3f - k * 0.3f}));
    }
    ModelCatalog::Register("Town/Pine", pine);
    // The skyline: a block with rows of lit windows.
    Parts skyline{P::Tinted("box", {0, 0, 0}, {1, 1, 1})};
    for (int i = 0; i < 8; ++i)
        for (float face : {-1.0f, 1.0f}) {
            const float y = -0.42f + static_cast<float>(i) * 0.11f;
            skyline.push_back(
                P::Fixed("box", {0, y, face * 0.502f}, {0.8f, 0.045f, 0.004f}, {0.9f, 0.85f, 0.62f}));
            skyline.push_back(
                P::Fixed("box", {face * 0.502f, y, 0}, {0.004f, 0.045f, 0.8f}, {0.9f, 0.85f, 0.62f}));
        }
    skyline.push_back(P::Fixed("box", {0, 0.5f, 0}, {1.02f, 0.01f, 1.02f}, {0.3f, 0.3f, 0.34f}));
    ModelCatalog::Register("City/Skyline", skyline);
}

void SceneryLooks::DressTallPiece(GameObject* piece, Map map) {
    auto* r = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
    if (!r) return;
    r->SetBoundsSize(r->LocalBoundsSize());
    Color c{0.7f, 0.74f, 0.8f};
    switch (map) {
        case Map::City:
            r->SetMesh("City/Tower");
            break;
        case Map::SciFi:
            r->SetMesh("SciFi/Mast"), c = {0.78f, 0.8f, 0.84f};
            break;
        case Map::Pirate:
            r->SetMesh("Pirate/Palm"), c = {0.32f, 0.66f, 0.3f};
            break;
        case Map::Town:
            r->SetMesh("Town/Pine"), c = {0.24f, 0.5f, 0.27f};
            break;
        default:
            return;
    }
    r->material.setColor(c.WithAlpha(r->material.color().a));
}

void SceneryLooks::Build(Map map, float half) {
    if (map == Map::None) return;
    const Palette& pal = PaletteOf(map);
    Recolor("Ground", pal.ground);
    for (const char* wall : {"WallN", "WallS", "WallE", "WallW"}) Recolor(wall, pal.wall);
    // The edge walls fade like the tall pieces but keep their shape.
    for (GameObject* piece : GameObject::FindGameObjectsWithTag("hideEnv"))
        if (piece->name().rfind("Wall", 0) != 0) DressTallPiece(piece, map);
    for (Camera* c : Camera::allCameras()) {
        c->clearFlags = Camera::ClearFlags::SolidColor;
        c->backgroundColor = pal.sky;
    }
    if (Light* sun = FindObjectOfType<Light>()) {
        sun->color = pal.sun;
        sun->intensity = pal.sunIntensity;
    }
    switch (map) {
        case Map::City:
            CityGround(half);
            break;
        case Map::SciFi:
            SciFiGround(half);
            break;
        case Map::Pirate:
            PirateGround(half);
            break;
        case Map::Town:
            TownGround(half);
            break;
        default:
            break;
    }
    Beyond(map, half);
}
