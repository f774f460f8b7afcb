// The edible props of the four maps: a silhouette for every kind and level
// on every map, so that a glance tells a bench from a lamp and a shop from an
// apartment block (City: people, cars and buses, shops and apartments, bins,
// benches and lamps; SciFi: astronauts, rovers, domes, crates, tanks and
// antennas; Pirate: pirates, rowboats and sailboats, huts, barrels, chests and
// palms; Town: villagers, carts and wagons, cottages and houses, bushes,
// fences and trees).
//
// A prop keeps its one renderer and its scale (the map gives each prop its
// size): the model is drawn in the space of the shape it replaces, the unit
// box for cars and buildings, the 1 x 2 x 1 capsule or cylinder for people and
// street furniture.
#pragma once
#include <string>

#include "game/GameEnums.h"
#include "platform/render/Color.h"

namespace platform {
class GameObject;
}  // namespace platform

class PropLooks {
public:
    static constexpr int kLevels = 5;

    // "City/Car/2"; levels without their own model use the nearest one.
    static std::string ModelName(Map map, ObjectType kind, int level);
    static void RegisterModels();
    // A colour for one prop of a kind: varied from prop to prop by `variant`
    // but always the same for the same variant.
    static platform::Color Paint(Map map, ObjectType kind, unsigned variant);
    // Puts the model on the prop's renderer, keeping its bounds.
    static void Dress(platform::GameObject* prop, ObjectType kind, int level, Map map);
};
