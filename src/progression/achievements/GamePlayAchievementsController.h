// Checks the authored achievements and leaderboards against the lifetime
// statistics at fixed moments and hands what holds to GpgController. It
// reports every time a condition holds; the facade below sends an unlock
// once per install and a score only when it beats the best sent.
//
// When: in a match scene the bot-kill check runs 20 s in and then every
// 10 s until the game-over screen; entering the menu ("main") posts the
// leaderboards at once, checks the hero rows a second later and the map rows
// a second after that. Lives for the process.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "progression/achievements/GamePlayAchievements.h"

namespace platform {
struct Scene;
}  // namespace platform

class GamePlayAchievementsController : public platform::Component {
public:
    static constexpr std::string_view kMenuScene = "main";
    static constexpr float kFirstKillCheck = 20.0f;
    static constexpr float kKillCheckEvery = 10.0f;
    static constexpr float kHeroCheckDelay = 1.0f;
    static constexpr float kMapCheckDelay = 2.0f;

    GamePlayAchievements data;

    static GamePlayAchievementsController* Instance() { return instance_.get(); }

    void Check_KillEnemiesOfType_Achievement();
    void Check_TotalGamesPlayedWithHero_Achievement();
    void Check_MapPlayedWithAnyHero_Achievement();
    void UpdateLeaderboards();

    // The match is over: the bot-kill check stops.
    void OnGameOver();
    bool killChecksRunning() const { return killChecks_.has_value(); }
    // The menu's delayed checks not run yet run now (a run that ends in the
    // menu before they are due still reports what the last match earned).
    void RunPendingMenuChecks();

    // The scene loaded is a match scene: it holds a classic or battle controller.
    static bool IsMatchScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const platform::Scene& from, const platform::Scene& to);
    void Report(const GamePlayAchievements::Achievement& row);

    std::optional<platform::RoutineId> killChecks_;
    std::optional<platform::RoutineId> heroCheck_;
    std::optional<platform::RoutineId> mapCheck_;
    static inline platform::Ref<GamePlayAchievementsController> instance_;
};
