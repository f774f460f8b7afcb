#include "progression/achievements/GamePlayAchievementsController.h"

#include <utility>

#include "game/MatchControllerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "progression/achievements/GpgController.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

namespace {
using SceneChange = Delegate<const Scene&, const Scene&>;
}

bool GamePlayAchievementsController::IsMatchScene() {
    // A controller that switched itself off for the other mode still marks the scene.
    return FindObjectOfType<MatchControllerBase>(true) != nullptr;
}

void GamePlayAchievementsController::Awake() {
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void GamePlayAchievementsController::Start() {
    SceneManager::activeSceneChanged.Add(
        SceneChange::Bind<&GamePlayAchievementsController::OnActiveSceneChanged>(this));
}

void GamePlayAchievementsController::OnDestroy() {
    SceneManager::activeSceneChanged.Remove(
        SceneChange::Bind<&GamePlayAchievementsController::OnActiveSceneChanged>(this));
    if (instance_.get() == this) instance_ = nullptr;
}

void GamePlayAchievementsController::OnActiveSceneChanged(const Scene&, const Scene& to) {
    if (IsMatchScene()) {
        // One check per tick: a match left before its game-over screen must
        // not leave a second timer running beside the new match's.
        OnGameOver();
        killChecks_ = InvokeRepeating([this] { Check_KillEnemiesOfType_Achievement(); }, kFirstKillCheck,
                                      kKillCheckEvery);
    } else if (to.name == kMenuScene) {
        UpdateLeaderboards();
        // Menu checks still waiting from an earlier visit would only repeat these.
        if (heroCheck_) CancelInvoke(*std::exchange(heroCheck_, std::nullopt));
        if (mapCheck_) CancelInvoke(*std::exchange(mapCheck_, std::nullopt));
        heroCheck_ = Invoke(
            [this] {
                heroCheck_.reset();
                Check_TotalGamesPlayedWithHero_Achievement();
            },
            kHeroCheckDelay);
        mapCheck_ = Invoke(
            [this] {
                mapCheck_.reset();
                Check_MapPlayedWithAnyHero_Achievement();
            },
            kMapCheckDelay);
    }
}

void GamePlayAchievementsController::RunPendingMenuChecks() {
    if (heroCheck_) {
        CancelInvoke(*std::exchange(heroCheck_, std::nullopt));
        Check_TotalGamesPlayedWithHero_Achievement();
    }
    if (mapCheck_) {
        CancelInvoke(*std::exchange(mapCheck_, std::nullopt));
        Check_MapPlayedWithAnyHero_Achievement();
    }
}

void GamePlayAchievementsController::OnGameOver() {
    if (!killChecks_) return;
    CancelInvoke(*killChecks_);
    killChecks_.reset();
}

void GamePlayAchievementsController::Report(const GamePlayAchievements::Achievement& row) {
    if (GpgController* gpg = GpgController::Instance()) gpg->UnlockGpgAchievement(row.storeID(), row.comment);
}

void GamePlayAchievementsController::Check_KillEnemiesOfType_Achievement() {
    for (const auto& row : data.achievements)
        if (row.achievementType == AchievementType::KillEnemiesOfType &&
            GamePlayDataCollector::GetEnemiesKilledByType(row.enemyType) >= row.targetCount)
            Report(row);
}

void GamePlayAchievementsController::Check_TotalGamesPlayedWithHero_Achievement() {
    for (const auto& row : data.achievements) {
        if (row.achievementType != AchievementType::TotalGamesPlayedWithHero) continue;
        const auto* record = GamePlayDataCollector::gamePlayData().playerData.Find(row.heroType);
        if (record && record->gamesPlayedOnAnyMapAndAnyMode >= row.targetCount) Report(row);
    }
}

void GamePlayAchievementsController::Check_MapPlayedWithAnyHero_Achievement() {
    for (const auto& row : data.achievements)
        if (row.achievementType == AchievementType::MapPlayedWithAnyHero &&
            GamePlayDataCollector::GetMapPlayedCountByMapType(row.map) >= row.targetCount)
            Report(row);
}

void GamePlayAchievementsController::UpdateLeaderboards() {
    GpgController* gpg = GpgController::Instance();
    if (!gpg) return;
    for (const auto& board : data.leaderboards)
        if (const auto* record = GamePlayDataCollector::gamePlayData().playerData.Find(board.heroType))
            gpg->UpdateLeaderboard(board.storeID(), record->gamesPlayedOnAnyMapAndAnyMode);
}
