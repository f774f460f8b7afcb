// What makes a map read at a glance beyond its props: the sky and the sun,
// the ground with its streets, paths or craters, the walls, the tall pieces
// inside the arena (tagged "hideEnv": they can hide the player and fade when
// they do), and the world beyond the walls (a skyline, red hills, the sea with
// islands, meadows with trees). Nothing built here collides or counts for the
// game: it is all look. Decoration beyond the walls keeps well outside where
// the match camera can go, so it never stands between the camera and the player.
#pragma once
#include "game/GameEnums.h"
#include "platform/render/Color.h"

namespace platform {
class GameObject;
}  // namespace platform

class SceneryLooks {
public:
    static constexpr float kSkylineFrom = 85.0f;  // beyond the camera's farthest place

    struct Palette {
        platform::Color sky, ground, wall, outside, sun;
        float sunIntensity;
    };
    static const Palette& PaletteOf(Map map);

    static void RegisterModels();
    // Dresses the map scene built from the map file: ground, walls, the
    // "hideEnv" pieces, camera backgrounds and the sun; adds the decoration.
    static void Build(Map map, float halfSize);
    // The model for one of the arena's tall "hideEnv" pieces.
    static void DressTallPiece(platform::GameObject* piece, Map map);
};
