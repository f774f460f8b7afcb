// The classic controller's tables, read from assets/match/classic.json. The
// defaults are the file's values, so a missing file still plays the same match.
#pragma once
#include <vector>

struct ClassicTables {
    std::vector<int> scoreAddCount{2, 4, 7, 12, 25};
    std::vector<int> scoreAddEnemyCount{1, 2, 3, 5, 8, 10};
    std::vector<int> scoreLevelCount{20, 60, 150, 320, 640};
    std::vector<float> cameraField{60, 66, 72, 78, 84};
    std::vector<float> scaleNum{1.0f, 1.35f, 1.75f, 2.2f, 2.7f, 3.2f};
    float timeGame = 120;
    int enemyCount = 6;
    int battleEnemyCount = 7;  // the battle's fixed field
    float createEnemyAgainCD = 40;
    float countdownSeconds = 3;

    // The file's values over the defaults above; a bad file is logged and ignored.
    static const ClassicTables& Get();
};
