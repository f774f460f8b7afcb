#pragma once
#include <string>

// Builds the map scene of that name from assets/maps/<name>.json: ground,
// walls, spawn points, camera, light, the "gameManage" object and the HUD.
void BuildMapScene(const std::string& mapName);
