// Enumeration names read back from stored and authored text ("Rat" -> Rat).
// Only the exact names are accepted; numbers and other spellings are not.
#pragma once
#include <optional>
#include <string_view>

#include "game/GameEnums.h"

class HeroNames {
public:
    static std::optional<DinoType> ParseDinoType(std::string_view name);
    static std::optional<ObjectType> ParseObjectType(std::string_view name);
};
