// The menu's two game-services buttons (achievements, leaderboards), stacked
// in a column inside the given area of a menu canvas.
#pragma once
#include "platform/engine/Math.h"

class Transform;

class GameServicesButtons {
public:
    static constexpr const char* kAchievements = "AchievementsButton";
    static constexpr const char* kLeaderboards = "LeaderboardsButton";

    // anchorMin/anchorMax: the column's area as fractions of the parent.
    static void AddTo(Transform* canvas, Vec2 anchorMin = {0.015f, 0.42f}, Vec2 anchorMax = {0.155f, 0.6f});
};
