// What the next match will be (persisted) and how the last one ended.
#pragma once
#include <string>

#include "match/GameEnums.h"

class GameState {
public:
    // Stored under "lastSelectedMap" / "lastSelectedGameMode"; 0 when absent.
    // Nothing validates the stored ints: whatever the menu wrote comes back.
    static int currentMap();
    static void setCurrentMap(int map);
    static int currentMode();
    static void setCurrentMode(int mode);

    static inline GameEndType gameEndType = GameEndType::Failed;  // memory only

    static std::string GetMapName();
    // Picks a map other than the current one, makes it current, returns its name;
    // "main" (the menu) if anything goes wrong.
    static std::string GetRandomMapName();
};
