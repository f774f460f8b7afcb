#include "app/looks/PropLooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelCatalog.h"

using namespace platform;

namespace {
using P = ModelPart;
using Parts = std::vector<ModelPart>;

constexpr Color kWhite{0.95f, 0.95f, 0.93f};
constexpr Color kInk{0.1f, 0.1f, 0.12f};
constexpr Color kFace{0.98f, 0.80f, 0.66f};
constexpr Color kTyre{0.12f, 0.12f, 0.13f};
constexpr Color kGlass{0.35f, 0.55f, 0.72f};
constexpr Color kWindow{0.95f, 0.88f, 0.55f};
constexpr Color kWood{0.55f, 0.36f, 0.2f};
constexpr Color kDarkWood{0.36f, 0.23f, 0.13f};
constexpr Color kLeaf{0.25f, 0.6f, 0.25f};
constexpr Color kMetal{0.6f, 0.62f, 0.66f};
constexpr Color kRed{0.85f, 0.16f, 0.13f};
constexpr Color kCyan{0.3f, 0.9f, 0.95f};
constexpr Color kStraw{0.86f, 0.72f, 0.38f};

// Wheels as axles through a box body: cylinders turned to run across X. The
// props are stretched along Z by their size, so the wheels are drawn narrow
// along Z to come out round.
void Axles(Parts& p, std::initializer_list<float> zs, float y, float d, float width = 1.04f) {
    for (float z : zs)
        p.push_back(P::Fixed("cylinder", {0, y, z}, {d, width / 2, d * 0.42f}, kTyre, {0, 0, 90}));
}

// --- people, in the 1 x 2 x 1 space of a capsule
Parts Person(Color head, float height) {
    return {P::Tinted("capsule", {0, -0.3f, 0}, {0.74f, 0.5f * height, 0.64f}),
            P::Fixed("sphere", {0, 0.56f, 0}, Vec3(0.6f), head),
            P::Fixed("box", {-0.17f, -0.86f, 0}, {0.22f, 0.28f, 0.3f}, kInk),
            P::Fixed("box", {0.17f, -0.86f, 0}, {0.22f, 0.28f, 0.3f}, kInk)};
}

Parts CityPeople(int level) {
    Parts p = Person(kFace, 1.0f);
    if (level >= 1) {  // a grown-up with a hat and a briefcase
        p.push_back(P::Fixed("cylinder", {0, 0.84f, 0}, {0.62f, 0.03f, 0.62f}, kInk));
        p.push_back(P::Fixed("cylinder", {0, 0.95f, 0}, {0.38f, 0.1f, 0.38f}, kInk));
        p.push_back(P::Fixed("box", {0.45f, -0.35f, 0}, {0.12f, 0.35f, 0.45f}, kDarkWood));
    }
    return p;
}

Parts Astronaut(int level) {
    Parts p{P::Tinted("capsule", {0, -0.28f, 0}, {0.8f, 0.52f, 0.7f}),
            P::Fixed("sphere", {0, 0.55f, 0}, Vec3(0.68f), kWhite),
            P::Fixed("box", {0, 0.55f, 0.27f}, {0.44f, 0.26f, 0.16f}, {0.85f, 0.65f, 0.2f}),
            P::Fixed("box", {0, -0.2f, -0.42f}, {0.55f, 0.6f, 0.22f}, kMetal),
            P::Fixed("box", {-0.17f, -0.86f, 0.04f}, {0.26f, 0.28f, 0.36f}, kMetal),
            P::Fixed("box", {0.17f, -0.86f, 0.04f}, {0.26f, 0.28f, 0.36f}, kMetal)};
    if (level >= 1) {
        p.push_back(P::Fixed("cylinder", {0.2f, 0.95f, -0.1f}, {0.04f, 0.16f, 0.04f}, kMetal));
        p.push_back(P::Fixed("sphere", {0.2f, 1.12f, -0.1f}, Vec3(0.1f), kRed));
    }
    return p;
}

Parts Pirate(int level) {
    Parts p = Person(kFace, 1.0f);
    p.push_back(P::Fixed("box", {0.12f, 0.62f, 0.28f}, {0.16f, 0.12f, 0.06f}, kInk));  // the eye patch
    if (level >= 1) {                                                                  // the captain's hat
        p.push_back(P::Fixed("cylinder", {0, 0.84f, 0}, {0.78f, 0.03f, 0.62f}, kInk));
        p.push_back(P::Fixed("cone", {0, 1.0f, 0}, {0.5f, 0.3f, 0.42f}, kInk));
    } else {  // a bandana
        p.push_back(P::Fixed("sphere", {0, 0.72f, 0}, {0.62f, 0.36f, 0.62f}, kRed));
    }
    return p;
}

Parts Villager(int level) {
    Parts p{P::Tinted("cone", {0, -0.45f, 0}, {0.85f, 1.1f, 0.85f}),
            P::Tinted("capsule", {0, 0.0f, 0}, {0.5f, 0.3f, 0.45f}),
            P::Fixed("sphere", {0, 0.56f, 0}, Vec3(0.58f), kFace)};
    if (level >= 1)  // a farmer's straw hat
        p.push_back(P::Fixed("cylinder", {0, 0.8f, 0}, {0.95f, 0.04f, 0.95f}, kStraw));
    else
        p.push_back(P::Fixed("sphere", {0, 0.7f, -0.06f}, {0.6f, 0.4f, 0.6f}, {0.45f, 0.28f, 0.15f}));
    return p;
}

// --- vehicles, in the unit box, long along Z
Parts Sedan() {
    Parts p{P::Tinted("box", {0, -0.18f, 0}, {1, 0.42f, 1}),
            P::Tinted("box", {0, 0.17f, -0.06f}, {0.84f, 0.34f, 0.52f}),
            P::Fixed("box", {0, 0.18f, -0.06f}, {0.86f, 0.22f, 0.44f}, kGlass),
            P::Fixed("box", {0, 0.18f, 0.2f}, {0.78f, 0.24f, 0.04f}, kGlass, {-25, 0, 0}),
            P::Fixed("box", {-0.34f, -0.12f, 0.5f}, {0.2f, 0.08f, 0.02f}, kWindow),
            P::Fixed("box", {0.34f, -0.12f, 0.5f}, {0.2f, 0.08f, 0.02f}, kWindow),
            P::Fixed("box", {-0.34f, -0.12f, -0.5f}, {0.2f, 0.08f, 0.02f}, kRed),
            P::Fixed("box", {0.34f, -0.12f, -0.5f}, {0.2f, 0.08f, 0.02f}, kRed)};
    Axles(p, {-0.3f, 0.3f}, -0.36f, 0.3f);
    return p;
}

Parts Bus() {
    Parts p{P::Tinted("box", {0, 0.02f, 0}, {1, 0.82f, 1}),
            P::Fixed("box", {0, 0.16f, 0}, {1.02f, 0.24f, 0.92f}, kGlass),
            P::Fixed("box", {0, 0.16f, 0.5f}, {0.9f, 0.3f, 0.02f}, kGlass),
            P::Fixed("box", {0, 0.44f, 0}, {0.9f, 0.04f, 0.9f}, kWhite)};
    Axles(p, {-0.32f, 0.34f}, -0.4f, 0.24f);
    return p;
}

Parts Rover(int level) {
    Parts p{P::Tinted("box", {0, -0.14f, 0}, {1, 0.3f, 1}),
            P::Tinted("box", {0, 0.16f, 0.12f}, {0.72f, 0.32f, 0.42f}),
            P::Fixed("box", {0, 0.2f, 0.34f}, {0.62f, 0.2f, 0.02f}, kCyan),
            P::Fixed("box", {0, 0.02f, -0.3f}, {0.8f, 0.12f, 0.3f}, kMetal)};
    if (level >= 3) {  // the big rover: six wheels and a dish
        Axles(p, {-0.34f, 0.0f, 0.34f}, -0.34f, 0.3f, 1.1f);
        p.push_back(P::Fixed("cylinder", {0, 0.28f, -0.3f}, {0.06f, 0.1f, 0.03f}, kMetal));
        p.push_back(P::Fixed("sphere", {0, 0.4f, -0.32f}, {0.62f, 0.1f, 0.26f}, kWhite, {-25, 0, 0}));
    } else {  // the buggy: four wheels and a whip antenna
        Axles(p, {-0.3f, 0.3f}, -0.34f, 0.3f, 1.1f);
        p.push_back(P::Fixed("cylinder", {0.32f, 0.3f, -0.3f}, {0.02f, 0.16f, 0.01f}, kMetal));
        p.push_back(P::Fixed("sphere", {0.32f, 0.47f, -0.3f}, {0.06f, 0.06f, 0.025f}, kRed));
    }
    return p;
}

Parts Boat(int level) {
    Parts p{P::Tinted("box", {0, -0.28f, -0.04f}, {0.86f, 0.36f, 0.84f}),
            P::Tinted("box", {0, -0.28f, 0.4f}, {0.6f, 0.36f, 0.3f}, Color::White(), {0, 45, 0}),
            P::Fixed("box", {0, -0.12f, -0.1f}, {0.76f, 0.04f, 0.1f}, kDarkWood),
            P::Fixed("box", {0, -0.12f, 0.2f}, {0.76f, 0.04f, 0.1f}, kDarkWood)};
    if (level >= 3) {  // a sailboat: mast and sail
        p.push_back(P::Fixed("cylinder", {0, 0.12f, 0.05f}, {0.05f, 0.4f, 0.02f}, kDarkWood));
        p.push_back(P::Fixed("box", {0, 0.18f, -0.1f}, {0.03f, 0.56f, 0.3f}, kWhite));
        p.push_back(P::Fixed("box", {0, 0.48f, 0.05f}, {0.12f, 0.08f, 0.04f}, kInk));
    } else {  // a rowboat's oars
        p.push_back(P::Fixed("box", {0, -0.08f, 0.05f}, {1.3f, 0.03f, 0.04f}, kWood, {0, 0, 8}));
    }
    return p;
}

Parts Cart(int level) {
    Parts p;
    if (level >= 3) {  // a covered wagon
        p = {P::Tinted("box", {0, -0.16f, 0}, {1, 0.28f, 1}),
             P::Fixed("cylinder", {0, 0.14f, -0.05f}, {0.96f, 0.42f, 0.76f}, {0.95f, 0.92f, 0.82f},
                      {90, 0, 0})};
        Axles(p, {-0.3f, 0.3f}, -0.34f, 0.3f);
    } else {  // a hand cart
        p = {P::Tinted("box", {0, -0.02f, -0.12f}, {1, 0.34f, 0.7f}),
             P::Fixed("box", {-0.3f, -0.1f, 0.38f}, {0.06f, 0.06f, 0.5f}, kWood),
             P::Fixed("box", {0.3f, -0.1f, 0.38f}, {0.06f, 0.06f, 0.5f}, kWood)};
        Axles(p, {-0.12f}, -0.3f, 0.42f, 1.08f);
    }
    return p;
}

// --- buildings, in the unit box
void WindowRow(Parts& p, float y, int count, float h = 0.16f) {
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        p.push_back(P::Fixed("box", {t * 0.8f, y, 0.5f}, {0.14f, h, 0.02f}, kWindow));
        p.push_back(P::Fixed("box", {t * 0.8f, y, -0.5f}, {0.14f, h, 0.02f}, kWindow));
        p.push_back(P::Fixed("box", {0.5f, y, t * 0.8f}, {0.02f, h, 0.14f}, kWindow));
        p.push_back(P::Fixed("box", {-0.5f, y, t * 0.8f}, {0.02f, h, 0.14f}, kWindow));
    }
}

Parts CityBuilding(int level) {
    if (level >= 4) {  // an apartment block
        Parts p{P::Tinted("box", {0, -0.07f, 0}, {1, 0.86f, 1}),
                P::Fixed("box", {0, 0.38f, 0}, {1.04f, 0.06f, 1.04f}, {0.55f, 0.55f, 0.58f}),
                P::Fixed("box", {0.22f, 0.45f, -0.15f}, {0.2f, 0.12f, 0.2f}, {0.75f, 0.76f, 0.8f})};
        WindowRow(p, -0.2f, 4);
        WindowRow(p, 0.12f, 4);
        return p;
    }
    Parts p{P::Tinted("box", {0, -0.14f, 0}, {1, 0.72f, 1}),
            P::Fixed("box", {0, 0.24f, 0}, {1.05f, 0.06f, 1.05f}, kWhite),
            P::Fixed("box", {0, 0.02f, 0.56f}, {0.9f, 0.05f, 0.16f}, kRed, {20, 0, 0}),
            P::Fixed("box", {0, -0.3f, 0.5f}, {0.2f, 0.4f, 0.02f}, kDarkWood)};
    WindowRow(p, -0.14f, 2, 0.24f);
    return p;
}

Parts Dome(int level) {
    const float h = level >= 4 ? 1.7f : 1.9f;
    Parts p{P::Tinted("sphere", {0, -0.5f, 0}, {1, h, 1}),
            P::Fixed("cylinder", {0, -0.34f, 0}, {1.0f, 0.03f, 1.0f}, kCyan),
            P::Fixed("box", {0, -0.36f, 0.48f}, {0.22f, 0.28f, 0.08f}, kMetal)};
    if (level >= 4) {
        p.push_back(P::Fixed("cylinder", {0, 0.42f, 0}, {0.08f, 0.12f, 0.08f}, kMetal));
        p.push_back(P::Fixed("sphere", {0, 0.56f, 0}, Vec3(0.1f), kRed));
        p.push_back(P::Fixed("cylinder", {0, -0.1f, 0}, {0.86f, 0.02f, 0.86f}, kCyan));
    }
    return p;
}

Parts Hut(int level) {
    if (level >= 4) {  // on stilts, over the tide
        Parts p{P::Tinted("box", {0, 0.0f, 0}, {0.9f, 0.42f, 0.9f}),
                P::Fixed("cone", {0, 0.38f, 0}, {1.3f, 0.34f, 1.3f}, kStraw),
                P::Fixed("box", {0, -0.02f, 0.46f}, {0.2f, 0.3f, 0.02f}, kDarkWood)};
        for (float x : {-0.38f, 0.38f})
            for (float z : {-0.38f, 0.38f})
                p.push_back(P::Fixed("cylinder", {x, -0.36f, z}, {0.07f, 0.14f, 0.07f}, kDarkWood));
        return p;
    }
    return {P::Tinted("box", {0, -0.22f, 0}, {0.9f, 0.56f, 0.9f}),
            P::Fixed("cone", {0, 0.26f, 0}, {1.35f, 0.48f, 1.35f}, kStraw),
            P::Fixed("box", {0, -0.3f, 0.46f}, {0.22f, 0.4f, 0.02f}, kDarkWood)};
}

Parts House(int level) {
    const float wall = level >= 4 ? 0.7f : 0.55f;
    const float top = -0.5f + wall;
    Parts p{P::Tinted("box", {0, -0.5f + wall / 2, 0}, {0.9f, wall, 0.84f}),
            P::Fixed("box", {-0.25f, top + 0.12f, 0}, {0.6f, 0.06f, 0.96f}, {0.72f, 0.25f, 0.2f}, {0, 0, 38}),
            P::Fixed("box", {0.25f, top + 0.12f, 0}, {0.6f, 0.06f, 0.96f}, {0.72f, 0.25f, 0.2f}, {0, 0, -38}),
            P::Fixed("box", {0.28f, top + 0.2f, -0.2f}, {0.12f, 0.3f, 0.12f}, {0.5f, 0.42f, 0.4f}),
            P::Fixed("box", {0, -0.34f, 0.43f}, {0.18f, 0.32f, 0.02f}, kDarkWood)};
    for (float x : {-0.28f, 0.28f})
        p.push_back(P::Fixed("box", {x, top - 0.16f, 0.43f}, {0.16f, 0.14f, 0.02f}, kWindow));
    if (level >= 4)
        for (float x : {-0.28f, 0.28f})
            p.push_back(P::Fixed("box", {x, -0.2f, 0.43f}, {0.16f, 0.14f, 0.02f}, kWindow));
    return p;
}

// --- street furniture and nature, in the 1 x 2 x 1 space of a cylinder
Parts CityFurniture(int level) {
    if (level >= 2)  // a street lamp
        return {P::Fixed("cylinder", {0, -0.9f, 0}, {0.4f, 0.1f, 0.4f}, kInk),
                P::Fixed("cylinder", {0, -0.05f, 0}, {0.14f, 0.85f, 0.14f}, kInk),
                P::Tinted("sphere", {0, 0.8f, 0}, Vec3(0.5f), {1.0f, 0.95f, 0.7f}),
                P::Fixed("cone", {0, 1.05f, 0}, {0.56f, 0.2f, 0.56f}, kInk)};
    if (level >= 1)  // a bench
        return {P::Tinted("box", {0, -0.22f, 0.05f}, {1.0f, 0.12f, 0.6f}),
                P::Tinted("box", {0, 0.28f, -0.3f}, {1.0f, 0.5f, 0.08f}),
                P::Fixed("box", {-0.42f, -0.62f, 0.05f}, {0.08f, 0.75f, 0.5f}, kInk),
                P::Fixed("box", {0.42f, -0.62f, 0.05f}, {0.08f, 0.75f, 0.5f}, kInk)};
    // a litter bin
    return {P::Tinted("cylinder", {0, -0.2f, 0}, {0.8f, 0.78f, 0.8f}),
            P::Fixed("cylinder", {0, 0.62f, 0}, {0.88f, 0.07f, 0.88f}, kInk)};
}

Parts SciFiFurniture(int level) {
    if (level >= 2)  // an antenna mast
        return {P::Fixed("cylinder", {0, -0.9f, 0}, {0.5f, 0.1f, 0.5f}, kMetal),
                P::Fixed("cylinder", {0, -0.05f, 0}, {0.08f, 0.85f, 0.08f}, kMetal),
                P::Tinted("sphere", {0, 0.45f, 0.12f}, {0.7f, 0.5f, 0.14f}, Color::White(), {-30, 0, 0}),
                P::Fixed("sphere", {0, 0.88f, 0}, Vec3(0.18f), kRed)};
    if (level >= 1)  // fuel tanks
        return {P::Tinted("cylinder", {-0.25f, -0.25f, 0}, {0.48f, 0.75f, 0.8f}),
                P::Tinted("cylinder", {0.25f, -0.25f, 0}, {0.48f, 0.75f, 0.8f}),
                P::Fixed("cylinder", {0, 0.5f, 0}, {0.9f, 0.05f, 0.7f}, kMetal)};
    // a supply crate
    return {P::Tinted("box", {0, -0.15f, 0}, {0.92f, 1.6f, 0.92f}),
            P::Fixed("box", {0, -0.15f, 0}, {0.96f, 0.2f, 0.96f}, kMetal),
            P::Fixed("box", {0, 0.62f, 0}, {0.96f, 0.08f, 0.96f}, kMetal)};
}

Parts PirateFurniture(int level) {
    if (level >= 2) {  // a palm
        Parts p{P::Fixed("cylinder", {0.05f, -0.3f, 0}, {0.2f, 0.72f, 0.2f}, kWood, {0, 0, -6})};
        for (int i = 0; i < 5; ++i)
            p.push_back(P::Tinted("box", {0, 0.5f, 0}, {1.0f, 0.05f, 0.26f}, kLeaf,
                                  {0, static_cast<float>(i) * 72.0f, -18}));
        p.push_back(P::Fixed("sphere", {0.1f, 0.38f, 0.06f}, Vec3(0.16f), kDarkWood));
        return p;
    }
    if (level >= 1)  // a treasure chest
        return {P::Tinted("box", {0, -0.5f, 0}, {1.0f, 0.9f, 0.92f}),
                P::Tinted("cylinder", {0, -0.02f, 0}, {0.9f, 0.5f, 0.46f}, Color::White(), {0, 0, 90}),
                P::Fixed("box", {0, -0.2f, 0.47f}, {0.16f, 0.22f, 0.02f}, {0.95f, 0.78f, 0.2f})};
    // a barrel
    return {P::Tinted("cylinder", {0, -0.12f, 0}, {0.84f, 0.86f, 0.84f}),
            P::Fixed("cylinder", {0, -0.65f, 0}, {0.87f, 0.05f, 0.87f}, kInk),
            P::Fixed("cylinder", {0, 0.42f, 0}, {0.87f, 0.05f, 0.87f}, kInk)};
}

Parts TownFurniture(int level) {
    if (level >= 2)  // a tree
        return {P::Fixed("cylinder", {0, -0.55f, 0}, {0.22f, 0.45f, 0.22f}, kWood),
                P::Tinted("sphere", {0, 0.32f, 0}, {0.95f, 1.1f, 0.95f}),
                P::Tinted("sphere", {0.2f, 0.62f, 0.1f}, {0.5f, 0.55f, 0.5f}, {0.9f, 0.9f, 0.9f})};
    if (level >= 1) {  // a fence
        Parts p;
        for (float x : {-0.42f, 0.0f, 0.42f})
            p.push_back(P::Fixed("box", {x, -0.2f, 0}, {0.12f, 1.5f, 0.14f}, kWood));
        p.push_back(P::Tinted("box", {0, -0.4f, 0}, {1.0f, 0.12f, 0.08f}));
        p.push_back(P::Tinted("box", {0, 0.2f, 0}, {1.0f, 0.12f, 0.08f}));
        return p;
    }
    // a bush with a few flowers
    return {P::Tinted("sphere", {0, -0.35f, 0}, {1.0f, 1.3f, 1.0f}),
            P::Fixed("sphere", {0.3f, 0.0f, 0.3f}, Vec3(0.14f), kWhite),
            P::Fixed("sphere", {-0.25f, 0.15f, 0.28f}, Vec3(0.14f), {0.95f, 0.45f, 0.6f})};
}

Parts PartsOf(Map map, ObjectType kind, int level) {
    switch (kind) {
        case ObjectType::People:
            return map == Map::SciFi    ? Astronaut(level)
                   : map == Map::Pirate ? Pirate(level)
                   : map == Map::Town   ? Villager(level)
                                        : CityPeople(level);
        case ObjectType::Car:
            return map == Map::SciFi    ? Rover(level)
                   : map == Map::Pirate ? Boat(level)
                   : map == Map::Town   ? Cart(level)
                   : level >= 3         ? Bus()
                                        : Sedan();
        case ObjectType::Building:
            return map == Map::SciFi    ? Dome(level)
                   : map == Map::Pirate ? Hut(level)
                   : map == Map::Town   ? House(level)
                                        : CityBuilding(level);
        case ObjectType::CityProp:
            return map == Map::SciFi    ? SciFiFurniture(level)
                   : map == Map::Pirate ? PirateFurniture(level)
                   : map == Map::Town   ? TownFurniture(level)
                                        : CityFurniture(level);
        default:
            return {};
    }
}

// Colours a kind comes in on a map; the model's tinted parts take them.
const std::vector<Color>& Palette(Map map, ObjectType kind) {
    static const std::vector<Color> shirts{{0.85f, 0.3f, 0.3f}, {0.3f, 0.55f, 0.85f}, {0.95f, 0.75f, 0.25f},
                                           {0.4f, 0.7f, 0.4f},  {0.7f, 0.45f, 0.8f},  {0.95f, 0.55f, 0.3f}};
    static const std::vector<Color> cars{{0.86f, 0.2f, 0.18f}, {0.2f, 0.45f, 0.85f}, {0.96f, 0.8f, 0.2f},
                                         {0.92f, 0.92f, 0.9f}, {0.2f, 0.65f, 0.6f},  {0.3f, 0.3f, 0.34f}};
    static const std::vector<Color> walls{{0.93f, 0.86f, 0.72f},
                                          {0.78f, 0.84f, 0.9f},
                                          {0.9f, 0.75f, 0.68f},
                                          {0.82f, 0.88f, 0.76f},
                                          {0.95f, 0.92f, 0.85f}};
    static const std::vector<Color> suits{{0.95f, 0.95f, 0.95f}, {0.95f, 0.6f, 0.2f}, {0.6f, 0.75f, 0.95f}};
    static const std::vector<Color> metal{{0.85f, 0.87f, 0.9f}, {0.7f, 0.75f, 0.82f}, {0.95f, 0.7f, 0.3f}};
    static const std::vector<Color> wood{{0.62f, 0.42f, 0.24f}, {0.55f, 0.36f, 0.2f}, {0.7f, 0.5f, 0.3f}};
    static const std::vector<Color> leaves{{0.3f, 0.62f, 0.28f}, {0.38f, 0.7f, 0.3f}, {0.25f, 0.55f, 0.3f}};
    static const std::vector<Color> street{{0.4f, 0.55f, 0.4f}, {0.55f, 0.45f, 0.35f}, {0.35f, 0.45f, 0.6f}};
    switch (kind) {
        case ObjectType::People:
            return map == Map::SciFi ? suits : shirts;
        case ObjectType::Car:
            return map == Map::Pirate || map == Map::Town ? wood : map == Map::SciFi ? metal : cars;
        case ObjectType::Building:
            return map == Map::SciFi ? metal : map == Map::Pirate ? wood : walls;
        default:
            return map == Map::Town ? leaves : map == Map::SciFi ? metal : map == Map::Pirate ? wood : street;
    }
}

int ClampLevel(int level) { return std::clamp(level, 0, PropLooks::kLevels - 1); }
}  // namespace

std::string PropLooks::ModelName(Map map, ObjectType kind, int level) {
    return ToString(map) + "/" + ToString(kind) + "/" + std::to_string(ClampLevel(level));
}

void PropLooks::RegisterModels() {
    for (Map map : {Map::City, Map::SciFi, Map::Pirate, Map::Town})
        for (ObjectType kind :
             {ObjectType::People, ObjectType::Car, ObjectType::Building, ObjectType::CityProp})
            for (int level = 0; level < kLevels; ++level)
                ModelCatalog::Register(ModelName(map, kind, level), PartsOf(map, kind, level));
}

Color PropLooks::Paint(Map map, ObjectType kind, unsigned variant) {
    const auto& colors = Palette(map, kind);
    // A multiplicative hash spreads neighbouring props over the palette.
    return colors[(variant * 2654435761U >> 16) % colors.size()];
}

void PropLooks::Dress(GameObject* prop, ObjectType kind, int level, Map map) {
    auto* r = prop ? prop->GetComponent<MeshRenderer>() : nullptr;
    if (!r || kind == ObjectType::None || map == Map::None) return;
    // The model lives in the replaced shape's space, with that shape's bounds.
    r->SetBoundsSize(r->LocalBoundsSize());
    r->SetMesh(ModelName(map, kind, level));
    const Color paint = Paint(map, kind, prop->slot());
    r->material.setColor(paint.WithAlpha(r->material.color().a));
}
