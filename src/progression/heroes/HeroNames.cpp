#include "progression/heroes/HeroNames.h"

#include "game/EnumValues.h"

std::optional<DinoType> HeroNames::ParseDinoType(std::string_view name) {
    for (DinoType t : EnumValues::dinoTypes)
        if (ToString(t) == name) return t;
    return std::nullopt;
}

std::optional<ObjectType> HeroNames::ParseObjectType(std::string_view name) {
    for (ObjectType t : EnumValues::objectTypes)
        if (ToString(t) == name) return t;
    return std::nullopt;
}
