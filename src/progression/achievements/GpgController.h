// The game's one binding to the game-services facade: the achievements logic
// unlocks and posts scores through it, the two menu buttons open the screens
// through it. The first controller to start lives for the process; copies
// made by later scenes destroy themselves.
//
// On the player's first successful sign-in it marks the first login as handled
// ("FirstLogin") and re-sends the achievements earned before that: an unlock
// asked for while signed out is dropped by the facade, so the controller marks
// it first with a preference key named by the achievement's id, and the
// re-send walks allAchievementsIds for those marks.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "progression/achievements/GameServicesIds.h"

class GpgController : public platform::Component {
public:
    static constexpr std::string_view kFirstLoginValue = "true";
    static constexpr float kResendGap = 1.0f;  // game seconds between re-sent unlocks

    std::vector<GameServicesIds> allAchievementsIds;

    static GpgController* Instance() { return instance_.get(); }

    void OpenAchievements();
    void OpenLeaderboard();
    // achievementName is kept with the mark of an unlock made while signed out.
    void UnlockGpgAchievement(const std::string& achievementID, const std::string& achievementName);
    void UpdateLeaderboard(const std::string& leaderboardId, std::int32_t value);
    // Called by the facade at the first successful sign-in.
    void FirstLogin();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine ResendCompleted();

    static inline platform::Ref<GpgController> instance_;
};
