// The classic match: spawns the player and the bots, keeps bots coming, runs
// the match timer with its last-seconds warning, and ends the match.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Text;
class LoadingGameCanvasInGame;

class gameManage : public Component {
public:
    // Scene data.
    Ref<Text> scoreText;
    std::vector<int> scoreAddCount;
    std::vector<int> scoreAddEnemyCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> cameraField;
    std::vector<float> scaleNum;
    Ref<Text> timeShowText;
    float timeGame = 120;
    Ref<GameObject> gameOverUI;
    int enemyCount = 12;
    float createEnemyAgainCD = 5;
    Ref<GameObject> timeLastUI;

    // Run-time state.
    static inline Ref<gameManage> Instance;
    std::vector<Ref<GameObject>> ePoints;
    Ref<GameObject> player;
    std::vector<std::string> enemyName;
    double timeTemp = 0;
    float textTime = 0;
    bool gameOverDO = false;
    int eatenEnemies = 0;
    int eatenObjects = 0;

    void gameOver();
    void btnRestart() { LoadGame(); }
    void LoadGame();
    void btnMain();
    LoadingGameCanvasInGame* loadingPanel() const;

    // The timer text for a remaining time: minutes and seconds, two digits each.
    static std::string FormatTimer(float remaining);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    GameObject* SpawnBot(GameObject* point);
    void ShowTimer();
};
