// The battle royale match: a fixed field of bots, no timer and no respawns.
// It ends when no bot is left, when the player is eaten, or when the leader's
// score passes the last level threshold.
#pragma once
#include <string>
#include <vector>

#include "match/GameEnums.h"
#include "platform/engine/Component.h"

class Text;
class LoadingGameCanvasInGame;

class battleManage : public Component {
public:
    // Scene data.
    Ref<Text> scoreText;
    std::vector<int> scoreAddCount;
    std::vector<int> scoreAddEnemyCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> cameraField;
    std::vector<float> scaleNum;
    Ref<Text> timeShowText;  // here: "Players: " and how many remain
    Ref<GameObject> gameOverUI;
    int enemyCount = 9;

    // Run-time state.
    static inline Ref<battleManage> Instance;
    std::vector<Ref<GameObject>> ePoints;
    std::vector<bool> usedSpawns;
    Ref<GameObject> player;
    std::vector<std::string> enemyName;
    bool gameOverDO = false;
    int eatenEnemies = 0;
    int eatenObjects = 0;
    int enemyLeft = 0;
    float textTime = 0;  // takes the player's time bonus; nothing reads it here

    void gameOver();
    void btnRestart() { LoadGame(); }
    void LoadGame();
    void btnMain();
    LoadingGameCanvasInGame* loadingPanel() const;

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
