// The player character. The controller hands it the match's score tables.
#pragma once
#include <vector>

#include "match/Player.h"

class playerControl : public Player {
public:
    std::vector<int> scoreAddCount;
    std::vector<int> scoreAddEnemyCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> cameraField;
    std::vector<float> scaleNum;
    bool isBattleMode = false;
    bool playerDead = false;

protected:
    void Awake() override { isPlayer = true; }
};
