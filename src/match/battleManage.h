// The battle royale match: a fixed field of bots, no timer and no respawns.
// It ends when no bot is left, when the player is eaten, or when the leader's
// score passes the last level threshold.
#pragma once
#include <vector>

#include "match/MatchController.h"

class battleManage : public MatchController {
public:
    battleManage() { enemyCount = 9; }

    // Run-time state.
    static inline platform::Ref<battleManage> Instance;
    std::vector<bool> usedSpawns;
    int enemyLeft = 0;

    GameMode mode() const override { return GameMode::battle; }
    platform::CallbackList<>& onScore() const override;
    void gameOver() override;
    void OnBotEaten() override { --enemyLeft; }

    // The leader's score passed the last threshold: the match ends now, as
    // completed when the leader is the player and as failed when it is a bot.
    void EndByLastThreshold(bool playerLeads);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EndMatch(GameEndType outcome);
    int shownPlayers_ = -1;
};
