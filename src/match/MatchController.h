// What the classic and the battle controller share, behind one interface: the
// score tables handed to every character, the kill and prop counters, the
// texts of the match HUD, the end of the match, restart and menu. The player,
// the bots and the headless runner hold the current controller through this
// class instead of asking which mode is on.
#pragma once
#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "game/MatchControllerBase.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class LoadingGameCanvasInGame;

class MatchController : public MatchControllerBase {
public:
    // The controller of the match being played, or null outside a match.
    static MatchController* Current() { return current_.get(); }

    // Scene data.
    platform::Ref<platform::Text> scoreText;  // "Kills: N"
    std::vector<int> scoreAddCount;
    std::vector<int> scoreAddEnemyCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> cameraField;
    std::vector<float> scaleNum;
    platform::Ref<platform::Text> timeShowText;  // classic: the timer; battle: "Players: N"
    platform::Ref<platform::GameObject> gameOverUI;
    int enemyCount = 12;

    // Run-time state.
    std::vector<platform::Ref<platform::GameObject>> ePoints;
    platform::Ref<platform::GameObject> player;
    std::vector<std::string> enemyName;
    bool gameOverDO = false;
    int eatenEnemies = 0;
    int eatenObjects = 0;

    virtual GameMode mode() const = 0;
    // The live ranking's score signal of this mode.
    virtual platform::CallbackList<>& onScore() const = 0;
    virtual void gameOver() = 0;
    // A bot left the field, eaten by the player or by another bot.
    virtual void OnBotEaten() {}
    // Seconds the player earned by eating a bot; only a timed match takes them.
    virtual void AddTimeBonus(float) {}

    void btnRestart() { LoadGame(); }
    // The loading panel, "Creating Lobby", the lobby sequence and OnLevelLoading.
    void LoadGame();
    void btnMain();
    LoadingGameCanvasInGame* loadingPanel() const;

protected:
    // In Awake: true and current when the stored mode is this controller's;
    // otherwise the controller switches itself off.
    bool Claim();
    void OnDestroy() override;

private:
    static inline platform::Ref<MatchController> current_;
};
