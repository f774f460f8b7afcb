// The classic match: spawns the player and the bots, keeps bots coming, runs
// the match timer with its last-seconds warning, and ends the match.
#pragma once
#include <string>

#include "match/MatchController.h"

class gameManage : public MatchController {
public:
    // Scene data.
    float timeGame = 120;
    float createEnemyAgainCD = 5;
    platform::Ref<platform::GameObject> timeLastUI;

    // Run-time state.
    static inline platform::Ref<gameManage> Instance;
    double timeTemp = 0;
    float textTime = 0;  // seconds left on the match clock

    GameMode mode() const override { return GameMode::normal; }
    platform::CallbackList<>& onScore() const override;
    void gameOver() override;
    void AddTimeBonus(float seconds) override { textTime += seconds; }

    // The timer text for a remaining time: minutes and seconds, two digits each.
    static std::string FormatTimer(float remaining);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    platform::GameObject* SpawnBot(platform::GameObject* point);
    void ShowTimer();
};
