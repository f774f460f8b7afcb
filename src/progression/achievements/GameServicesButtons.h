// The menu's two game-services buttons (achievements, leaderboards), stacked
// in a column of the given size, placed like any menu element: at an offset
// from an anchor point of the parent (canvas units).
#pragma once
#include "platform/engine/Math.h"

namespace platform {
class Transform;
}  // namespace platform

class GameServicesButtons {
public:
    static constexpr const char* kAchievements = "AchievementsButton";
    static constexpr const char* kLeaderboards = "LeaderboardsButton";

    static void AddTo(platform::Transform* parent, platform::Vec2 anchor, platform::Vec2 offset,
                      platform::Vec2 size);
};
