#include "game/GameEnums.h"

#include <array>
#include <string_view>

namespace {
template <std::size_t N>
std::string Name(int v, int first, const std::array<std::string_view, N>& names) {
    const int i = v - first;
    if (i >= 0 && i < static_cast<int>(N)) return std::string(names[static_cast<std::size_t>(i)]);
    return std::to_string(v);
}
}  // namespace

std::string ToString(GameMode v) {
    static constexpr std::array<std::string_view, 3> n{"None", "normal", "battle"};
    return Name(static_cast<int>(v), -1, n);
}
std::string ToString(Map v) {
    static constexpr std::array<std::string_view, 5> n{"None", "City", "SciFi", "Pirate", "Town"};
    return Name(static_cast<int>(v), -1, n);
}
std::string ToString(DinoType v) {
    static constexpr std::array<std::string_view, 12> n{"None",    "Drinker", "Fat_Zombie", "Gunner",
                                                        "Mask",    "Medic",   "Monster",    "Rat",
                                                        "Soldier", "Thak",    "Chicken",    "Boy"};
    return Name(static_cast<int>(v), -1, n);
}
std::string ToString(ObjectType v) {
    static constexpr std::array<std::string_view, 5> n{"None", "People", "Car", "Building", "CityProp"};
    return Name(static_cast<int>(v), -1, n);
}
std::string ToString(GameEndType v) {
    static constexpr std::array<std::string_view, 2> n{"Failed", "Completed"};
    return Name(static_cast<int>(v), 0, n);
}
