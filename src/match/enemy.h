// A bot opponent. The spawning controller hands it the score tables and a name.
#pragma once
#include <vector>

#include "match/Player.h"

class enemy : public Player {
public:
    std::vector<int> scoreAddCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> scaleNum;
    bool isBattleMode = false;
    float speed = 4.0f;  // template data: units per game second
};
