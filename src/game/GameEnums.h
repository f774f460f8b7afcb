// The enumerations every part of a match agrees on. All are 32-bit signed
// integers and are stored as integers.
#pragma once
#include <cstdint>
#include <string>

enum class GameMode : std::int32_t { None = -1, normal = 0, battle = 1 };
enum class Map : std::int32_t { None = -1, City = 0, SciFi = 1, Pirate = 2, Town = 3 };
enum class DinoType : std::int32_t {
    None = -1,
    Drinker = 0,
    Fat_Zombie = 1,
    Gunner = 2,
    Mask = 3,
    Medic = 4,
    Monster = 5,
    Rat = 6,
    Soldier = 7,
    Thak = 8,
    Chicken = 9,
    Boy = 10,
};
enum class ObjectType : std::int32_t { None = -1, People = 0, Car = 1, Building = 2, CityProp = 3 };
enum class GameEndType : std::int32_t { Failed = 0, Completed = 1 };

// Enumeration names as the game prints and stores them; a value outside the
// enumeration gives its decimal text.
std::string ToString(GameMode v);
std::string ToString(Map v);
std::string ToString(DinoType v);
std::string ToString(ObjectType v);
std::string ToString(GameEndType v);
