// The player character: eats props and smaller bots, rises through levels by
// score, grows and widens the camera as it rises, and can be eaten by a
// bigger bot. The match controller that spawns it hands it the score tables
// and tells it which mode it is in.
#pragma once
#include <string>
#include <vector>

#include "game/Player.h"

namespace platform {
class Animator;
class AudioSource;
class Camera;
class Joystick;
class MeshRenderer;
class Slider;
class SoundPlayer;
class Text;
}  // namespace platform

class playerControl : public Player {
public:
    // Set by the spawning controller.
    std::vector<int> scoreAddCount;
    std::vector<int> scoreAddEnemyCount;
    std::vector<int> scoreLevelCount;
    std::vector<float> cameraField;
    std::vector<float> scaleNum;
    bool isBattleMode = false;

    // The name of a player who never typed one (a match started without the menu).
    static constexpr const char* kDefaultName = "You";

    // Template data.
    float GodModeTime = 3.0f;  // game seconds during which bots do not start hunting
    platform::Ref<platform::Slider> expSlider;
    platform::Ref<platform::GameObject> levelUpParticles;
    platform::Ref<platform::MeshRenderer> colorQuad;

    // Run-time state.
    int scoreLevel = 0;
    bool maxLvl = false;
    int objLevel = 0;
    int scoreLevelEnemy = 0;
    int SL = 0;
    bool canDie = false;
    bool gameOverDO = false;
    bool playerDead = false;
    bool cameraChangeDO = false, scaleChangeDO = false;
    float veclity = 0, veclityScale = 0;
    float scaleNumTemp = 1;
    platform::Ref<platform::GameObject> heroModel;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::Camera> playerCamera;
    platform::Ref<platform::Joystick> controller;
    platform::Ref<platform::Text> scoreAddText;
    platform::Ref<platform::SoundPlayer> sr;

    void scoreAdd();
    void scoreAddEnemy();
    void scoreAddPlay();
    void Roar();

    // How the contact rule sees two characters: a bot lies wholly inside
    // the player's circle, or the player inside the bot's.
    static bool Swallows(int eaterLevel, float eaterScale, int otherLevel, float otherScale, float distance);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    void ShowPopup(int points);
    void Contact(platform::Collider& other);
    void BeEaten();
    platform::Routine GracePeriod();
    int MatchKills() const;
    void ShowKills() const;
    std::string popupText_;
};
