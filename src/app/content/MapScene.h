#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// Builds the map scene of that name from assets/maps/<name>.json: ground,
// walls, spawn points, camera, light, the "gameManage" object and the HUD.
void BuildMapScene(const std::string& mapName);
// The same from a map already read (generated scenes: benchmarks, stress runs).
void BuildMapFrom(const nlohmann::json& map);
