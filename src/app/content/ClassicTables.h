// The classic controller's tables, read from assets/match/classic.json.
#pragma once
#include <vector>

struct ClassicTables {
    std::vector<int> scoreAddCount{1, 3, 6, 12, 25};
    std::vector<int> scoreAddEnemyCount{10, 20, 35, 60, 100, 150};
    std::vector<int> scoreLevelCount{15, 45, 110, 240, 480};
    std::vector<float> cameraField{60, 66, 72, 78, 84};
    std::vector<float> scaleNum{1.0f, 1.35f, 1.75f, 2.2f, 2.7f, 3.2f};
    float timeGame = 120;
    int enemyCount = 12;
    int battleEnemyCount = 9;  // the battle's fixed field
    float createEnemyAgainCD = 4;
    float countdownSeconds = 3;

    // The file's values over the defaults above; a bad file is logged and ignored.
    static const ClassicTables& Get();
};
