#include "progression/achievements/GpgController.h"

#include "framework/gameservices/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

using Halvorn::PlayGamesServices::GameServices;

void GpgController::Start() {
    if (instance_) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
    GameServices::OnFirstLoginSuccess.Add(Delegate<>::Bind<&GpgController::FirstLogin>(this));
}

void GpgController::OnDestroy() {
    // A duplicate finds nothing of its own to remove; the list stays as it is.
    GameServices::OnFirstLoginSuccess.Remove(Delegate<>::Bind<&GpgController::FirstLogin>(this));
    if (instance_.get() == this) instance_ = nullptr;
}

void GpgController::OpenAchievements() { GameServices::OpenAchievements(); }

void GpgController::OpenLeaderboard() { GameServices::OpenLeaderboard(); }

void GpgController::UnlockGpgAchievement(const std::string& achievementID,
                                         const std::string& achievementName) {
    if (!GameServices::IsAuthenticated() && !PlayerPrefs::HasKey(achievementID))
        PlayerPrefs::SetString(achievementID, achievementName);
    GameServices::UnlockAchievement(achievementID, {}, true, false);
}

void GpgController::UpdateLeaderboard(const std::string& leaderboardId, std::int32_t value) {
    GameServices::UpdateLeaderboard(leaderboardId, value);
}

void GpgController::FirstLogin() {
    PlayerPrefs::SetString(GameServices::kFirstLoginKey, kFirstLoginValue);
    StartRoutine(ResendCompleted());
}

Routine GpgController::ResendCompleted() {
    // A copy: the list is scene data and may be changed while this waits.
    const std::vector<GameServicesIds> ids = allAchievementsIds;
    for (const GameServicesIds& entry : ids) {
        if (!PlayerPrefs::HasKey(entry.googleID)) continue;
        GameServices::UnlockAchievement(entry.googleID, {}, true, false);
        co_await WaitSeconds{kResendGap};
    }
}
