#include "game/GameState.h"

#include <exception>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

int GameState::currentMap() { return PlayerPrefs::GetInt(kCurrentMapKey, 0); }
void GameState::setCurrentMap(int map) { PlayerPrefs::SetInt(kCurrentMapKey, map); }
GameMode GameState::currentMode() { return static_cast<GameMode>(PlayerPrefs::GetInt(kCurrentModeKey, 0)); }
void GameState::setCurrentMode(GameMode mode) {
    PlayerPrefs::SetInt(kCurrentModeKey, static_cast<int>(mode));
}

std::string GameState::GetMapName() { return ToString(static_cast<Map>(currentMap())); }

std::string GameState::GetRandomMapName() {
    try {
        const int current = currentMap();
        std::vector<int> maps;
        for (int m = static_cast<int>(Map::City); m <= static_cast<int>(Map::Town); ++m)
            if (m != current) maps.push_back(m);
        setCurrentMap(maps.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(maps.size())))));
        return GetMapName();
    } catch (const std::exception&) {
        return "main";
    }
}
