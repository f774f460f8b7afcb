#include "match/playerControl.h"

#include <charconv>
#include <cmath>

#include "framework/fire/settings/GameSettings.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/CharacterDecor.h"
#include "match/EffectPool.h"
#include "match/MatchController.h"
#include "match/MatchSetup.h"
#include "match/MinimapCamera.h"
#include "match/ObjHolder.h"
#include "match/QuitGame.h"
#include "match/RankingBoard.h"
#include "match/TableAt.h"
#include "match/enemy.h"
#include "match/gameManageMain.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

namespace {
constexpr float kFieldSmoothTime = 1.0f;
constexpr float kScaleSmoothTime = 0.6f;
constexpr float kCloseEnough = 0.1f;
constexpr float kPopupSeconds = 2.0f;

constexpr std::string_view kPopupKind = "score popup";

// A pop-up is a copy of the inactive template text, beside it under the same
// parent (the last child, drawn over the others). One that served before is
// taken back from the pool and set up again the same way.
Text* ClonePopup(const Text& tmpl) {
    Transform* parent = tmpl.transform()->parent();
    GameObject* go = EffectPool::TakeParked(kPopupKind);
    const bool reused = go != nullptr;
    if (reused) {
        if (parent) go->transform()->SetParent(parent, false);
    } else {
        go = GameObject::Create(tmpl.gameObject()->name(), parent);
    }
    if (const auto* r = tmpl.GetComponent<UIRect>()) {
        auto* copy = reused ? go->GetComponent<UIRect>() : nullptr;
        if (!copy) copy = go->AddComponent<UIRect>();
        copy->anchorMin = r->anchorMin;
        copy->anchorMax = r->anchorMax;
        copy->pivot = r->pivot;
        copy->sizeDelta = r->sizeDelta;
    }
    go->transform()->setLocalPosition(tmpl.transform()->localPosition());
    go->transform()->setLocalScale(tmpl.transform()->localScale());
    auto* text = reused ? go->GetComponent<Text>() : nullptr;
    if (!text) text = go->AddComponent<Text>();
    text->color = tmpl.color;
    text->fontSize = tmpl.fontSize;
    text->fontStyle = tmpl.fontStyle;
    text->alignment = tmpl.alignment;
    text->raycastTarget = false;
    if (reused) go->SetActive(true);
    return text;
}
}  // namespace

bool playerControl::Swallows(int eaterLevel, float eaterScale, int otherLevel, float otherScale,
                             float distance) {
    return otherLevel < eaterLevel && distance < eaterScale / 2 - otherScale / 2;
}

void playerControl::Awake() {
    isPlayer = true;
    Transform* t = transform();
    Transform* placeholder = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    GameObject* hero = CharacterSelector::InstantiateDinosaur(t, false);
    if (hero) {
        if (placeholder) GameObject::Destroy(placeholder->gameObject());
        heroModel = hero;
    } else if (placeholder) {
        heroModel = placeholder->gameObject();  // no hero to show: keep the stand-in
    }
    MinimapCamera::cameraSize = MinimapCamera::kStartSize;
    scaleNumTemp = t->localScale().x;
}

void playerControl::Start() {
    isPlayer = true;
    if (RankingBoard* ranking = RankingBoard::Current()) ranking->players.emplace_back(this);

    controller = FindObjectOfType<Joystick>();
    playerCamera = Camera::main();
    if (GameObject* tmpl = GameObject::FindWithTag("scoreAddText")) {
        scoreAddText = tmpl->GetComponent<Text>();
        tmpl->SetActive(false);
    }
    if (GameObject* gm = GameObject::FindWithTag("gameManage")) sr = gm->GetComponent<SoundPlayer>();

    // A nameless line in the ranking reads as a fault, not as the player.
    playerName = PlayerPrefs::GetString(gameManageMain::kYourNameKey, "");
    if (playerName.empty()) playerName = kDefaultName;
    CharacterDecor::AttachLabel(*this);
    CharacterDecor::PaintRing(*this, colorQuad.get());

    if (GameObject* hero = heroModel.get()) {
        animator = hero->GetComponentInChildren<Animator>(true);
        audioSource = hero->GetComponentInChildren<AudioSource>(true);
    }
    if (!animator) animator = GetComponent<Animator>();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    Roar();
    const float period = Random::Range(55.0f, 65.0f);
    InvokeRepeating([this] { Roar(); }, period, period);

    if (Transform* holder = ObjHolder::Holder()) transform()->SetParent(holder);
    MinimapCamera::player = this;
    StartRoutine(GracePeriod());
    if (Slider* bar = expSlider.get(); bar && !scoreLevelCount.empty())
        bar->setMaxValue(static_cast<float>(scoreLevelCount[0]));
}

Routine playerControl::GracePeriod() {
    canDie = false;
    co_await WaitSeconds{GodModeTime};
    canDie = true;
}

void playerControl::FixedUpdate() {
    Vec3 p = transform()->position();
    if (p.y != 0) transform()->setPosition({p.x, 0, p.z});
}

void playerControl::Update() {
    const int n = static_cast<int>(scoreLevelCount.size());
    const float dt = Time::deltaTime();
    if (cameraChangeDO && !maxLvl) {
        if (Camera* cam = playerCamera.get()) {
            const float target = TableAt(cameraField, scoreLevel >= n ? n - 1 : scoreLevel);
            cam->fieldOfView = math::SmoothDamp(cam->fieldOfView, target, veclity, kFieldSmoothTime, dt);
            if (std::fabs(cam->fieldOfView - target) < kCloseEnough) cameraChangeDO = false;
        }
    }
    if (scaleChangeDO && !maxLvl) {
        const float target = TableAt(scaleNum, scoreLevel);
        scaleNumTemp = math::SmoothDamp(scaleNumTemp, target, veclityScale, kScaleSmoothTime, dt);
        transform()->setLocalScale({scaleNumTemp, scaleNumTemp, scaleNumTemp});
        if (std::fabs(scaleNumTemp - target) < kCloseEnough) scaleChangeDO = false;
    }
    if (Animator* a = animator.get()) {
        if (gameOverDO) {
            a->SetFloat("Speed", 0);
        } else {
            const float m = MatchSetup::MoveSpeedMultiplier();
            Joystick* stick = controller.get();
            const Vec2 axes = stick ? stick->Direction() : Vec2{0, 0};
            a->SetFloat("Speed", std::fabs(axes.x * m) + std::fabs(axes.y * m));
            a->SetFloat("AnimSpeed", 1.0f - 0.125f * static_cast<float>(scoreLevel));
        }
    }
}

void playerControl::scoreAdd() {
    if (playerDead) return;
    if (Animator* a = animator.get()) a->SetTrigger("Attack");
    const int points = TableAt(scoreAddCount, objLevel);
    score += points;
    if (Slider* bar = expSlider.get()) bar->setValue(bar->value() + static_cast<float>(points));
    if (MatchController* match = MatchController::Current()) {
        match->onScore().Raise();
        ++match->eatenObjects;
    }
    ShowPopup(points);
    scoreAddPlay();
    Roar();
}

void playerControl::scoreAddEnemy() {
    if (playerDead) return;
    if (Animator* a = animator.get()) a->SetTrigger("Attack");
    const int points = TableAt(scoreAddEnemyCount, scoreLevelEnemy);
    score += points;
    if (Slider* bar = expSlider.get()) bar->setValue(bar->value() + static_cast<float>(points));
    MatchController* match = MatchController::Current();
    if (match) {
        match->onScore().Raise();
        match->OnBotEaten();
    }
    ShowPopup(points);
    if (match) ++match->eatenEnemies;
    scoreAddPlay();
    // The bonus shrinks over the first matches, as "TimesPlayedDino" climbs to 3.
    const float bonus =
        std::ceil(static_cast<float>(points) / PlayerPrefs::GetFloat(MatchSetup::kTimesPlayedKey, 1.0f));
    if (match) match->AddTimeBonus(bonus);
}

int playerControl::MatchKills() const {
    const MatchController* match = MatchController::Current();
    return match ? match->eatenEnemies : 0;
}

void playerControl::ShowKills() const {
    const MatchController* match = MatchController::Current();
    if (Text* text = match ? match->scoreText.get() : nullptr)
        text->text = "Kills: " + std::to_string(MatchKills());
}

void playerControl::scoreAddPlay() {
    ShowKills();
    const int n = static_cast<int>(scoreLevelCount.size());
    if (n == 0) return;
    if (scoreLevel >= n) {
        scoreLevel = n - 1;
        if (Slider* bar = expSlider.get()) bar->gameObject()->SetActive(false);
        maxLvl = true;
    }
    if (maxLvl || scoreLevelCount[static_cast<std::size_t>(scoreLevel)] >= score) return;

    // One level per gain, however far the score went past the threshold.
    if (GameObject* fx = levelUpParticles.get()) {
        fx->SetActive(true);
        if (auto* ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    }
    Slider* bar = expSlider.get();
    if (bar) bar->setMinValue(static_cast<float>(scoreLevelCount[static_cast<std::size_t>(scoreLevel)]));
    ++scoreLevel;
    if (bar && scoreLevel < n)
        bar->setMaxValue(static_cast<float>(scoreLevelCount[static_cast<std::size_t>(scoreLevel)]));
    if (bar) bar->setValue(0);
    MinimapCamera::cameraSize += MinimapCamera::kGrowthPerLevel;
    cameraChangeDO = true;
    scaleChangeDO = true;
}

void playerControl::ShowPopup(int points) {
    const Text* tmpl = scoreAddText.get();
    if (!tmpl) return;
    Text* popup = ClonePopup(*tmpl);
    // Not assign("+"): GCC 12 at -O3 warns of an overlapping copy there (-Wrestrict).
    popupText_.clear();
    popupText_.push_back('+');
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, points);
    popupText_.append(buf, r.ptr);
    popup->text = popupText_;
    EffectPool::ParkAt(kPopupKind, *popup->gameObject(), Time::time() + kPopupSeconds);
}

void playerControl::Roar() {
    AudioSource* source = audioSource.get();
    if (source && !source->isPlaying()) source->Play();
}

void playerControl::OnTriggerEnter(Collider& other) { Contact(other); }
void playerControl::OnTriggerStay(Collider& other) { Contact(other); }

void playerControl::Contact(Collider& other) {
    if (gameOverDO) return;
    GameObject* o = other.gameObject();
    if (!o->CompareTag("enemy")) return;
    auto* bot = o->GetComponent<enemy>();
    if (!bot) return;
    SL = bot->scoreLevel;
    const float d = glm::distance(transform()->position(), o->transform()->position());
    const float mine = transform()->localScale().x;
    const float theirs = o->transform()->localScale().x;
    if (Swallows(scoreLevel, mine, SL, theirs, d)) {
        o->setTag("Untagged");
        scoreLevelEnemy = SL;
        scoreAddEnemy();
        o->SendMessage("YouAreEaten");  // the bot's statistics count the kill
        GameObject::Destroy(o);
        EffectPool::Spawn("eat_fx", transform()->position(), math::Identity(), transform());
        if (SoundPlayer* s = sr.get()) s->Play("kill");
    } else if (Swallows(SL, theirs, scoreLevel, mine, d)) {
        BeEaten();
    }
    // Equal levels: neither can eat the other.
}

void playerControl::BeEaten() {
    GameState::gameEndType = GameEndType::Failed;
    if (MatchController* match = MatchController::Current()) match->gameOver();
    EffectPool::Spawn("dead_fx", transform()->position());
    gameOverDO = true;
    playerDead = true;
    if (GameObject* hero = heroModel.get()) hero->SetActive(false);
    if (SoundPlayer* s = sr.get()) s->Play("kill");
    GameStateManager::OnLevelFailed.Raise();
    if (auto* quit = QuitGame::Instance.get()) quit->gameObject()->SetActive(false);
}
