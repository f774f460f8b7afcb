// The props and the scenery of a map, from its JSON file.
#pragma once
#include <nlohmann/json_fwd.hpp>

// Every prop: a body at rest on the ground, a box collider of its size, a
// mesh by kind and its level. Scenery pieces ("hideEnv") are static and
// never eaten, only faded when they hide the player.
void BuildProps(const nlohmann::json& props);
void BuildScenery(const nlohmann::json& scenery);
