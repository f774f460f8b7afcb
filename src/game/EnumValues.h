// The values of the match enumerations in the order the statistics walk them:
// ascending by their unsigned 32-bit pattern, which puts None (-1) after all
// the others. Fresh statistics records and every sum use this order.
#pragma once
#include <array>

#include "game/GameEnums.h"

struct EnumValues {
    static constexpr std::array<DinoType, 12> dinoTypes{
        DinoType::Drinker, DinoType::Fat_Zombie, DinoType::Gunner, DinoType::Mask,
        DinoType::Medic,   DinoType::Monster,    DinoType::Rat,    DinoType::Soldier,
        DinoType::Thak,    DinoType::Chicken,    DinoType::Boy,    DinoType::None};
    static constexpr std::array<ObjectType, 5> objectTypes{
        ObjectType::People, ObjectType::Car, ObjectType::Building, ObjectType::CityProp, ObjectType::None};
    static constexpr std::array<Map, 5> maps{Map::City, Map::SciFi, Map::Pirate, Map::Town, Map::None};
    static constexpr std::array<GameMode, 3> gameModes{GameMode::normal, GameMode::battle, GameMode::None};
    // The eleven heroes alone, in roster order.
    static constexpr std::array<DinoType, 11> heroes{
        DinoType::Drinker, DinoType::Fat_Zombie, DinoType::Gunner, DinoType::Mask,
        DinoType::Medic,   DinoType::Monster,    DinoType::Rat,    DinoType::Soldier,
        DinoType::Thak,    DinoType::Chicken,    DinoType::Boy};
};
