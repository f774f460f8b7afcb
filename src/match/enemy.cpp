#include "match/enemy.h"

#include <cmath>
#include <limits>

#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/TestSettings.h"
#include "game/GameState.h"
#include "match/ArrowPlacement.h"
#include "match/CharacterDecor.h"
#include "match/EffectPool.h"
#include "match/LeaderBoardController.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/MatchController.h"
#include "match/MatchSetup.h"
#include "match/ObjHolder.h"
#include "match/RankingBoard.h"
#include "match/TableAt.h"
#include "match/objScore.h"
#include "match/playerControl.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;
using Halvorn::Fire::Settings::TestSettings;

namespace {
constexpr float kScaleSmoothTime = 0.6f;
constexpr float kTurnRate = 3.0f;
constexpr float kThreatPerLevel = 4.0f;
constexpr float kEscapeRayPerLevel = 6.0f;
constexpr float kEscapeSideProbe = 9.0f;
constexpr float kEscapeReach = 10.0f;

int LevelOf(const GameObject& go) {
    if (const auto* e = go.GetComponent<enemy>()) return e->scoreLevel;
    if (const auto* p = go.GetComponent<playerControl>()) return p->scoreLevel;
    return -1;
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void enemy::Start() {
    isPlayer = false;
    if (RankingBoard* ranking = RankingBoard::Current()) ranking->players.emplace_back(this);
    scoreLevel = 0;
    scaleNumTemp = transform()->localScale().x;

    speed = (speed + Random::Range(0.1f, 0.8f)) * MatchSetup::MoveSpeedMultiplier();
    speedTemp = speed;
    if (GameObject* p = GameObject::FindWithTag("Player")) player = p->GetComponent<playerControl>();

    CharacterDecor::AttachLabel(*this);
    CharacterDecor::PaintRing(*this, colorQuad.get());

    if (transform()->childCount() > 0) transform()->GetChild(0)->setLocalPosition({0, 0, 0});
    if (Transform* holder = ObjHolder::Holder()) transform()->SetParent(holder);
    MakeArrow();

    currentAI = TestSettings::instance ? TestSettings::instance->CurrentAiID : DefaultAI;
    if (currentAI == AITovik1) StartRoutine(ThreatLoop());
    CloseMouth();
}

void enemy::OpenMouth() {
    if (Collider* m = mouth.get()) {
        m->setEnabled(true);
        mouthClosesAt_ = Time::time() + kMouthOpen;
    }
}

void enemy::CloseMouth() {
    if (Collider* m = mouth.get()) m->setEnabled(false);
    mouthClosesAt_ = -1;
}

void enemy::MakeArrow() {
    GameObject* canvas = GameObject::FindWithTag("arrowCanvas");
    if (!canvas) return;
    arrowCanvas = canvas;
    GameObject* a = Resources::Instantiate(arrowTemplate, {}, math::Identity(), canvas->transform());
    if (!a) return;
    arrow = a;
    arrowImage_ = a->GetComponent<Image>();
    arrowText_ = a->GetComponentInChildren<Text>(true);
    if (Text* t = arrowText_.get()) {
        t->text = playerName;
        t->color = nameColor;
    }
    if (Image* i = arrowImage_.get()) i->color = nameColor;
}

void enemy::OnDestroy() {
    if (GameObject* a = arrow.get()) GameObject::Destroy(a);
}

void enemy::Update() {
    const float dt = Time::deltaTime();
    if (scaleChangeDO) {
        const float target = TableAt(scaleNum, scoreLevel);
        scaleNumTemp = math::SmoothDamp(scaleNumTemp, target, veclityScale, kScaleSmoothTime, dt);
        transform()->setLocalScale({scaleNumTemp, scaleNumTemp, scaleNumTemp});
        if (std::fabs(scaleNumTemp - target) < 0.1f) scaleChangeDO = false;
    }

    if (currentAI == AITovik1 && isBeingChased && threat) SteerTowards(EscapeTarget());

    GameObject* target = objToGet.get();
    if ((!target || !target->transform()->parent()) && !chasePlayer) {
        objToGet = nullptr;
        FindClosestEnemy();
        if (closest) objToGet = closest;
    }

    target = objToGet.get();
    if (target && !isBeingChased && !standByDO) {
        const Vec3 goal = Flat(target->transform()->position());
        SteerTowards(goal);
        const float d = glm::distance(transform()->position(), target->transform()->position());
        if (d < kSlowDownRange) speedTemp = d * speed / kSlowDownRange + 0.5f;
    }

    Hunt();

    if (Animator* a = animator.get()) {
        target = objToGet.get();
        if ((target && target->transform()->parent()) || chasePlayer) {
            a->SetFloat("Speed", speedTemp * MatchSetup::MoveSpeedMultiplier());
            a->SetFloat("AnimSpeed", 1.0f - 0.125f * static_cast<float>(scoreLevel));
        } else {
            a->SetFloat("Speed", 0);
        }
    }
    UpdateArrow();
}

void enemy::LateUpdate() {
    // The pending reset runs after this frame's updates, as a delayed call would.
    if (resetAt_ >= 0 && Time::time() >= resetAt_) {
        resetAt_ = -1;
        JustChasedPlayer();
    }
    // A grabbed prop that missed the mouth is not waited for.
    if (mouthClosesAt_ >= 0 && Time::time() >= mouthClosesAt_) CloseMouth();
}

void enemy::ScheduleReset() { resetAt_ = Time::time() + kResetDelay; }

void enemy::Hunt() {
    playerControl* p = player.get();
    const float d = p ? glm::distance(transform()->position(), p->transform()->position())
                      : std::numeric_limits<float>::infinity();
    if (!justChasedPlayer) {
        if (p && d < kHuntRange && p->scoreLevel < scoreLevel && !p->playerDead && p->canDie) {
            justChasedPlayer = true;
            chasePlayer = true;
            objToGet = p->gameObject();
            StartRoutine(GiveUp());
        } else {
            chasePlayer = false;
            if (!objToGet) {
                FindClosestEnemy();
                if (closest) objToGet = closest;
            }
            ScheduleReset();
        }
    } else if (chasePlayer) {
        if (!p || d > kHuntRange || p->scoreLevel >= scoreLevel || p->playerDead) {
            chasePlayer = false;
            objToGet = nullptr;
            ScheduleReset();
        } else if (currentAI == AIPunkty || p->canDie) {
            justChasedPlayer = true;
            chasePlayer = true;
            objToGet = p->gameObject();
        }
    }
}

Routine enemy::GiveUp() {
    co_await WaitSeconds{static_cast<float>(Random::Range(10, 30))};
    objToGet = nullptr;
    chasePlayer = false;
    ScheduleReset();
}

void enemy::SteerTowards(Vec3 target) {
    Transform* t = transform();
    const Vec3 here = t->position();
    const Vec3 dir = target - here;
    if (glm::length2(dir) > 1e-12f) {
        const Quat look = math::LookRotation(dir);
        t->setRotation(math::Slerp(t->rotation(), look, math::Clamp01(kTurnRate * Time::deltaTime())));
    }
    t->setPosition(here + t->forward() * (speedTemp * Time::deltaTime()));
}

void enemy::FindClosestEnemy() {
    ObjHolder* holder = ObjHolder::Get();
    closest = holder ? holder->FindTarget(transform()->position(), scoreLevel) : nullptr;
}

Routine enemy::ThreatLoop() {
    for (;;) {
        CheckThreats();
        co_await WaitSeconds{1};
    }
}

void enemy::CheckThreats() {
    const float reach = kThreatPerLevel * static_cast<float>(scoreLevel);
    const Vec3 from = transform()->position();
    // One sweep at a time on the main thread: a list kept between sweeps
    // makes the once-a-second check allocate nothing.
    static std::vector<RaycastHit> hits;
    Physics::SphereCastNonAlloc(hits, from, reach, transform()->forward(), reach,
                                static_cast<LayerMask>(players));
    float best = 9999.0f;
    bool any = false;
    for (const RaycastHit& hit : hits) {
        GameObject* go = hit.collider->gameObject();
        // A sweep starting inside the bot's own colliders finds them first.
        if (go->transform()->IsChildOf(transform())) continue;
        any = true;
        if ((go->CompareTag("enemy") || go->CompareTag("Player")) && LevelOf(*go) > scoreLevel)
            isBeingChased = true;
        if (hit.distance < best) {
            best = hit.distance;
            threat = go;
        }
    }
    if (!any) {
        isBeingChased = false;
        threat = nullptr;
        FindClosestEnemy();
    }
}

Vec3 enemy::EscapeTarget() const {
    const GameObject* q = threat.get();
    if (!q) return transform()->position();
    const float level = static_cast<float>(scoreLevel);
    const Vec3 me = transform()->position();
    const Vec3 from = q->transform()->position();
    const Vec3 d0{me.x - from.x, 0, me.z - from.z};
    RaycastHit h1;
    if (!Physics::Raycast(me, d0, h1, kEscapeRayPerLevel * level, boundaries)) return Flat(me + d0);
    const float side = transform()->InverseTransformPoint(h1.point + h1.normal * level * kEscapeSideProbe).x;
    auto turn = [side](Vec3 d) { return side >= 0 ? Vec3{d.z, 0, -d.x} : Vec3{-d.z, 0, d.x}; };
    const Vec3 d1 = turn(d0);
    RaycastHit h2;
    Vec3 target;
    if (Physics::Raycast(h1.point, d1, h2, kEscapeRayPerLevel * level, boundaries)) {
        const Vec3 d2 = turn(d1);
        target = h2.point + kEscapeReach * glm::normalize(d2);
    } else {
        target = h1.point + kEscapeReach * glm::normalize(d1);
    }
    return Flat(target);
}

void enemy::OnTriggerEnter(Collider& other) { Contact(other); }
void enemy::OnTriggerStay(Collider& other) { Contact(other); }

void enemy::Contact(Collider& other) {
    if (!gameObject()->CompareTag("enemy")) return;  // eaten this step: on its way out
    GameObject* o = other.gameObject();
    if (o->CompareTag("obj")) {
        // Distance first: this runs for every prop a bot brushes, every step.
        if (glm::distance(Flat(o->transform()->position()), transform()->position()) >= kGrabRange) return;
        auto* prop = o->GetComponent<objScore>();
        if (!prop || prop->objLevel > scoreLevel) return;
        // Grabbed: no other bot goes for it now, and the mouth takes it next.
        prop->GrabbedBy(*this);
        other.setIsTrigger(true);
        o->setTag("Untagged");
        gameObject()->setLayer(kGrabbingLayer);
        o->transform()->SetParent(nullptr);
        objToGet = nullptr;
        OpenMouth();
        standByDO = true;
        StartRoutine(SpeedAfterGrab());
        return;
    }
    if (!o->CompareTag("enemy") || o == gameObject()) return;
    const float d = glm::distance(transform()->position(), o->transform()->position());
    const float mine = transform()->localScale().x;
    const float theirs = o->transform()->localScale().x;
    // Bots brushing each other every step are rarely close enough for either to
    // swallow the other: no need to look the rival up then.
    if (!(d < mine / 2 - theirs / 2) && !(d < theirs / 2 - mine / 2)) return;
    auto* rival = o->GetComponent<enemy>();
    if (!rival) return;
    if (playerControl::Swallows(scoreLevel, mine, rival->scoreLevel, theirs, d)) {
        Eat(*rival);
    } else if (playerControl::Swallows(rival->scoreLevel, theirs, scoreLevel, mine, d)) {
        // Swallowed: this bot goes. The bigger one is credited here and now,
        // because a bot on its way out takes part in no further contacts, so
        // the eater's own contact with it may never come.
        rival->Eat(*this);
    }
}

void enemy::Eat(enemy& prey) {
    if (!prey.gameObject()->CompareTag("enemy")) return;  // already eaten this step
    prey.gameObject()->setTag("Untagged");
    GameObject::Destroy(prey.gameObject());
    EffectPool::Spawn("eat_fx", transform()->position(), math::Identity(), transform());
    // No level check here: the next prop decides.
    score += kBotEatPoints;
    RaiseOnScore();
    if (MatchController* match = MatchController::Current()) match->OnBotEaten();
}

Routine enemy::SpeedAfterGrab() {
    co_await WaitSeconds{0.02f};
    standByDO = false;
    speedTemp = speed + Random::Range(0.1f, 0.3f);
}

void enemy::RaiseOnScore() const {
    if (isBattleMode)
        LeaderBoardControllerBattle::OnScore.Raise();
    else
        LeaderBoardController::OnScore.Raise();
}

void enemy::scoreAdd() {
    score += TableAt(scoreAddCount, objLevel);
    RaiseOnScore();
    const int n = static_cast<int>(scoreLevelCount.size());
    if (n == 0 || scoreLevelCount[static_cast<std::size_t>(std::min(scoreLevel, n - 1))] >= score) return;
    scoreLevel = std::min(scoreLevel + 1, n - 1);
    scaleChangeDO = true;
    const playerControl* p = player.get();
    chasePlayer = p && p->scoreLevel < scoreLevel;
}

void enemy::UpdateArrow() {
    GameObject* a = arrow.get();
    if (!a) return;
    if (visible) {
        if (a->activeSelf()) a->SetActive(false);
        return;
    }
    const Camera* cam = Camera::main();
    const GameObject* canvasObject = arrowCanvas.get();
    if (!cam || !canvasObject) return;
    Canvas* canvas = arrowCanvasLook_.get();
    if (!canvas || canvas->gameObject() != canvasObject) {
        canvas = canvasObject->GetComponent<Canvas>();
        arrowCanvasLook_ = canvas;
    }
    const Vec2 half = (canvas ? canvas->size() : Vec2{1280, 720}) * 0.5f;
    const ArrowPlacement at = ArrowPlacement::Compute(cam->WorldToScreenPoint(transform()->position()), half);
    a->transform()->setLocalPosition({at.position.x, at.position.y, 0});
    a->transform()->setLocalRotation(math::AngleAxis(at.degrees * math::kDeg2Rad, Vec3{0, 0, 1}));
    if (!a->activeSelf()) a->SetActive(true);
}
