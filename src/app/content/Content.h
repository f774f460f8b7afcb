// The game's content wiring: spawn templates and scene builders, registered
// with the engine before the first scene.
#pragma once
#include <optional>

void RegisterContent();

// Command-line overrides of scene data (stress runs).
struct ContentOverrides {
    static inline std::optional<int> enemyCount;
};
