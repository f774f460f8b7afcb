// Checks a map file before anything is built from it: every field the map
// builders read has the type and range they expect, so a hand-edited or
// damaged file is refused with where and what, never half built or crashed on.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

class MapValidator {
public:
    // The map's JSON, or empty with `problem` set to "<path>: <what is wrong>"
    // (for example "spawnPoints[2]: expected [x, z], two numbers").
    static std::optional<nlohmann::json> Read(std::string_view text, std::string& problem);
    // The first problem of a map already parsed; empty when it can be built.
    static std::optional<std::string> FirstProblem(const nlohmann::json& map);
};
