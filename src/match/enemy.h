// A bot opponent. It roams the map eating props and smaller bots, grows
// through the same levels as the player, hunts the player when it is bigger
// and near, and in one AI kind watches for bigger characters ahead and steers
// away from them. Off screen it is marked by an arrow at the screen edge.
#pragma once
#include <string>
#include <vector>

#include "game/Player.h"
#include "platform/engine/Math.h"

namespace platform {
class Animator;
class MeshRenderer;
class Text;
class Image;
class Canvas;
}  // namespace platform

class playerControl;

class enemy : public Player {
public:
    enum AI { DefaultAI = 0, AITovik1 = 1, AIPunkty = 2 };

    static constexpr float kHuntRange = 20.0f;
    static constexpr float kResetDelay = 10.0f;
    static constexpr float kSlowDownRange = 3.0f;
    static constexpr float kGrabRange = 1.0f;
    static constexpr int kBotEatPoints = 5;
    static constexpr int kGrabbingLayer = 1;
    static constexpr float kMouthOpen = 0.2f;  // game seconds after a grab

    // Set by the spawning controller.
    std::vector<int> scoreAddCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> scaleNum;
    bool isBattleMode = false;

    // Template data.
    float speed = 4.0f;  // units per game second, before the start-up draw
    platform::Ref<platform::Animator> animator;
    std::string arrowTemplate = "arrow";
    platform::Ref<platform::MeshRenderer> colorQuad;
    int players = 1 << 8;      // layers of characters, for the threat sweep
    int boundaries = 1 << 10;  // layers of walls, for the escape steering
    // The mouth trigger; when set, it is open only for a moment after a grab,
    // so a prop another bot grabbed, maybe above this bot's level, cannot
    // fall into it while this bot has not grabbed anything.
    platform::Ref<platform::Collider> mouth;

    // Run-time state.
    int scoreLevel = 0;
    float speedTemp = 0;
    float scaleNumTemp = 1, veclityScale = 0;
    bool scaleChangeDO = false;
    platform::Ref<platform::GameObject> objToGet;
    platform::Ref<platform::GameObject> closest;
    int objLevel = 0;
    platform::Ref<playerControl> player;
    bool chasePlayer = false;
    bool justChasedPlayer = false;
    bool standByDO = false;
    bool visible = false;
    int currentAI = DefaultAI;
    bool isBeingChased = false;
    platform::Ref<platform::GameObject> threat;
    platform::Ref<platform::GameObject> arrow;
    platform::Ref<platform::GameObject> arrowCanvas;

    void scoreAdd();
    void JustChasedPlayer() { justChasedPlayer = false; }
    // The target search: the nearest edible prop (with a random term) or
    // smaller bot among the holder's children; the result is in `closest`.
    void FindClosestEnemy();
    // One sweep of the threat check (AI kind 1).
    void CheckThreats();
    // Where to run from `threat`, walls considered (AI kind 1).
    platform::Vec3 EscapeTarget() const;
    // Whether a reset of justChasedPlayer is pending, and when.
    double resetAt() const { return resetAt_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnDestroy() override;

private:
    void ScheduleReset();
    void SteerTowards(platform::Vec3 target);
    void Hunt();
    void UpdateArrow();
    void MakeArrow();
    void Contact(platform::Collider& other);
    void Eat(enemy& prey);
    void RaiseOnScore() const;
    platform::Routine GiveUp();
    platform::Routine ThreatLoop();
    platform::Routine SpeedAfterGrab();

    void OpenMouth();
    void CloseMouth();

    double resetAt_ = -1;        // game time of the pending JustChasedPlayer; < 0 none
    double mouthClosesAt_ = -1;  // game time the open mouth shuts; < 0 shut
    platform::Ref<platform::Image> arrowImage_;
    platform::Ref<platform::Text> arrowText_;
    platform::Ref<platform::Canvas> arrowCanvasLook_;  // the canvas component of arrowCanvas, looked up once
};
