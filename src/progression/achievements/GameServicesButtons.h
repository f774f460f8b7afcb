// The menu's two game-services buttons (achievements, leaderboards), stacked
// in a column of the given size, placed like any menu element: at an offset
// from an anchor point of the parent (canvas units).
#pragma once
#include "platform/engine/Math.h"

class Transform;

class GameServicesButtons {
public:
    static constexpr const char* kAchievements = "AchievementsButton";
    static constexpr const char* kLeaderboards = "LeaderboardsButton";

    static void AddTo(Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size);
};
