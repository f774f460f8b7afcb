#include "app/autoplay/Autopilot.h"

#include <cmath>
#include <limits>
#include <optional>

#include "app/autoplay/MenuPilot.h"
#include "app/content/Templates.h"
#include "framework/ads/Advertising.h"
#include "match/GameOverDelayedButton.h"
#include "match/GameOverPanel.h"
#include "match/ObjHolder.h"
#include "match/RewardVideoButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdk/local/ads/HouseAdPresenter.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {
// A level apart is a size ratio of 1.18 or more; within this, sizes read equal.
constexpr float kClearlySmaller = 0.92f;
constexpr float kClearlyBigger = 1.08f;
constexpr float kBotWorth = 3.0f;  // a bot is worth a few props
constexpr double kStuckCheck = 0.6;
// Real seconds a player takes to read the game-over screen, and between presses.
constexpr double kReadScreen = 1.0;
constexpr double kBetweenPresses = 0.5;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Without a camera everything counts as in sight.
bool OnScreen(const Camera::Projector* view, Vec3 world) {
    if (!view) return true;
    const Vec3 v = view->WorldToViewportPoint(world);
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Where the camera can see what stands on the map (the heights the bots'
// index keeps props at): a rectangle of x and z around its view between those
// heights, a unit wider for rounding. False when the view reaches the horizon.
bool GroundInView(const Camera::Projector& view, Vec2& lo, Vec2& hi) {
    constexpr float kLowest = -1.0f, kHighest = 2.0f, kSlack = 1.0f;
    if (view.orthographic || view.position.y <= kHighest) return false;
    const Quat toWorld = glm::conjugate(view.toCamera);
    lo = Vec2{std::numeric_limits<float>::max()};
    hi = -lo;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            const Vec3 edge = toWorld * Vec3{sx * view.tanHalfFov * view.aspect, sy * view.tanHalfFov, 1};
            if (edge.y > -1e-3f) return false;
            for (const float y : {kLowest, kHighest}) {
                const Vec3 p = view.position + edge * ((y - view.position.y) / edge.y);
                lo = glm::min(lo, Vec2{p.x, p.z});
                hi = glm::max(hi, Vec2{p.x, p.z});
            }
        }
    lo -= kSlack;
    hi += kSlack;
    return true;
}

float VisibleHeight(const GameObject& go) {
    const auto* r = go.GetComponent<MeshRenderer>();
    const float local = r ? r->LocalBoundsSize().y : 1.0f;
    return local * go.transform()->lossyScale().y;
}
}  // namespace

Autopilot* Autopilot::Install(Pilot kind) {
    GameObject* go = GameObject::Create("Autopilot");
    GameObject::DontDestroyOnLoad(go);
    auto* pilot = go->AddComponent<Autopilot>();
    pilot->pilot_ = kind;
    if (kind == Pilot::newcomer) {
        // A person new to the game looks about twice a second at best.
        pilot->minThink = 0.45f;
        pilot->maxThink = 0.9f;
    } else if (kind == Pilot::wander) {
        pilot->minThink = 0.7f;
        pilot->maxThink = 2.7f;
    }
    instance_ = pilot;
    return pilot;
}

bool Autopilot::Parse(const std::string& name, Pilot& out) {
    for (Pilot p : {Pilot::skilled, Pilot::newcomer, Pilot::wander})
        if (name == Name(p)) {
            out = p;
            return true;
        }
    return false;
}

std::string Autopilot::Name(Pilot p) {
    switch (p) {
        case Pilot::newcomer:
            return "newcomer";
        case Pilot::wander:
            return "wander";
        case Pilot::skilled:
            break;
    }
    return "skilled";
}

bool Autopilot::HoldsGameOver() {
    const Autopilot* pilot = instance_.get();
    return pilot && pilot->nextPress_ >= 0 && !pilot->screenDone_;
}

void Autopilot::Update() {
    // Fixed pauses, no draws: the screen's length must not move the game's stream.
    if (auto* screen = GameOverPanel::Showing()) {
        PlayGameOver(*screen);
        return;
    }
    nextPress_ = -1;
    if (!player_ || !player_->CompareTag("Player")) player_ = GameObject::FindWithTag("Player");
    if (!stick_) {
        stick_ = FindObjectOfType<Joystick>();
        if (GameObject* wall = GameObject::Find("WallE")) wallHalf_ = wall->transform()->position().x - 0.5f;
    }
    GameObject* me = player_.get();
    Joystick* stick = stick_.get();
    if (!me || !stick) return;
    const double now = Time::realtimeSinceStartup();
    if (now >= nextThink_) {
        Think(*me);
        nextThink_ = now + Random::Range(minThink, maxThink);
    }
    const Vec2 axes = Steer(*me);
    stick->Inject(axes);
}

void Autopilot::Think(GameObject& me) {
    Transform* holder = ObjHolder::Holder();
    const Vec3 here = me.transform()->position();
    const float size = me.transform()->lossyScale().x;
    const float waist = CharacterShape::kEdibleHeight * size;
    flee_ = {0, 0, 0};
    threats_.clear();
    // A look sees thousands of children: the camera is read once for all of them.
    std::optional<Camera::Projector> camera;
    if (const Camera* cam = Camera::main()) camera = cam->projector();
    const Camera::Projector* view = camera ? &*camera : nullptr;
    // Only what the camera can see counts: the holder's index hands over the
    // children near the view, in child order, so that the draws below come
    // as a walk over every child would make them.
    const std::vector<Transform*>* children = holder ? &holder->children() : nullptr;
    Vec2 lo, hi;
    if (holder && view && GroundInView(*view, lo, hi))
        if (ObjHolder* h = ObjHolder::Get(); h && h->transform() == holder && h->CollectNear(lo, hi, near_))
            children = &near_;
    if (pilot_ == Pilot::wander) return ThinkAsWanderer();
    if (pilot_ == Pilot::newcomer) {
        static const std::vector<Transform*> none;
        return ThinkAsNewcomer(me, children ? *children : none, view);
    }
    if (children) {
        // First the bigger bots in sight: run from those close by, and keep
        // away from whatever lies near them.
        for (Transform* child : *children) {
            GameObject* go = child->gameObject();
            if (go == &me || !go->CompareTag("enemy")) continue;
            const float theirs = child->lossyScale().x;
            const Vec3 there = child->position();
            if (theirs <= size * kClearlyBigger || !OnScreen(view, there)) continue;
            const float danger = fleeRadius + 2.0f * theirs;
            threats_.push_back({there.x, there.z, danger});
            const Vec3 away = Flat(here - there);
            const float d = std::max(glm::length(away), 0.1f);
            if (d < danger) flee_ += away / d * (danger - d) / danger;
        }
    }
    auto nearThreat = [this](Vec3 p) {
        for (const Vec3& t : threats_)
            if (glm::length(Vec2{p.x - t.x, p.z - t.y}) < t.z) return true;
        return false;
    };
    GameObject* best = nullptr;
    float bestScore = 0;
    if (children) {
        for (Transform* child : *children) {
            GameObject* go = child->gameObject();
            if (go == &me) continue;
            // Only bots and props are worth anything; the rest is not looked at.
            const bool bot = go->CompareTag("enemy");
            if (!bot && !go->CompareTag("obj")) continue;
            const Vec3 there = child->position();
            if (!OnScreen(view, there) || nearThreat(there)) continue;
            const float d = std::max(glm::length(Flat(here - there)), 0.1f);
            float worth = 0;
            if (bot) {
                const float theirs = child->lossyScale().x;
                if (theirs < size * kClearlySmaller) worth = kBotWorth * theirs;
            } else {
                const float h = VisibleHeight(*go);
                if (h < waist * 0.97f) worth = 0.5f + h;
            }
            if (worth <= 0) continue;
            // Judged by eye: a little noise in every estimate.
            const float score = worth / (d + 2.0f) * Random::Range(0.8f, 1.2f);
            const bool current = target_.get() == go;
            if (score * (current ? 1.3f : 1.0f) > bestScore) {
                bestScore = score * (current ? 1.3f : 1.0f);
                best = go;
            }
        }
    }
    target_ = best;
    if (!best && Random::value() < 0.2f) {
        const float a = Random::Range(0.0f, 2.0f * math::kPi);
        wander_ = {math::Cos(a), 0, math::Sin(a)};
    }

    StepAsideIfStuck(here, 0.4f, 0.9f);
}

// Not getting anywhere (a wall, a prop too big to eat): step aside a while.
void Autopilot::StepAsideIfStuck(Vec3 here, float shortest, float longest) {
    const double now = Time::realtimeSinceStartup();
    if (now - lastMoveCheck_ >= kStuckCheck) {
        if (glm::length(Flat(here - lastPos_)) < 0.3f && unstickUntil_ < now) {
            const float a = Random::Range(0.0f, 2.0f * math::kPi);
            unstick_ = {math::Cos(a), 0, math::Sin(a)};
            unstickUntil_ = now + Random::Range(shortest, longest);
        }
        lastPos_ = here;
        lastMoveCheck_ = now;
    }
}

// The nearest prop in sight that looks smaller than the hero, by a rough
// eye: anything up to a little over the hero's waist. No bot is worth the
// risk to a newcomer, and none is run from.
void Autopilot::ThinkAsNewcomer(GameObject& me, const std::vector<Transform*>& children,
                                const Camera::Projector* view) {
    const Vec3 here = me.transform()->position();
    const float waist = CharacterShape::kEdibleHeight * me.transform()->lossyScale().x;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        if (go == &me || !go->CompareTag("obj")) continue;
        const Vec3 there = child->position();
        if (!OnScreen(view, there)) continue;
        if (VisibleHeight(*go) > waist * 1.2f) continue;
        const float d = glm::length(Flat(here - there));
        if (d < bestDistance) {
            bestDistance = d;
            best = go;
        }
    }
    target_ = best;
    aimError_ = Random::Range(-0.3f, 0.3f);  // about 17 degrees either way
    if (!best) {
        const float a = Random::Range(0.0f, 2.0f * math::kPi);
        wander_ = {math::Cos(a), 0, math::Sin(a)};
    }
    StepAsideIfStuck(here, 0.6f, 1.2f);  // a person takes longer to see it is stuck
}

// The stick turned to a new direction now and then, nothing aimed at.
void Autopilot::ThinkAsWanderer() {
    target_ = nullptr;
    const float a = Random::Range(0.0f, 2.0f * math::kPi);
    wander_ = {math::Cos(a), 0, math::Sin(a)};
}

Vec2 Autopilot::Steer(GameObject& me) {
    const Vec3 here = me.transform()->position();
    Vec3 dir = wander_;
    if (GameObject* t = target_.get(); t && !t->destroyRequested())
        dir = Flat(t->transform()->position() - here);
    if (glm::length2(dir) > 1e-6f) dir = glm::normalize(dir);
    if (aimError_ != 0) {
        const float c = math::Cos(aimError_), s = math::Sin(aimError_);
        dir = {dir.x * c - dir.z * s, 0, dir.x * s + dir.z * c};
    }
    if (glm::length2(flee_) > 1e-6f) dir = dir * 0.3f + flee_ * 2.0f;
    // The walls are in plain sight: do not run into them.
    if (wallHalf_ > 0) {
        const float margin = 4.0f;
        if (here.x > wallHalf_ - margin) dir.x -= (here.x - (wallHalf_ - margin)) / margin * 2.0f;
        if (here.x < -wallHalf_ + margin) dir.x += (-wallHalf_ + margin - here.x) / margin * 2.0f;
        if (here.z > wallHalf_ - margin) dir.z -= (here.z - (wallHalf_ - margin)) / margin * 2.0f;
        if (here.z < -wallHalf_ + margin) dir.z += (-wallHalf_ + margin - here.z) / margin * 2.0f;
    }
    if (Time::realtimeSinceStartup() < unstickUntil_) dir = unstick_;
    if (glm::length2(dir) < 1e-6f) return {0, 0};
    dir = glm::normalize(dir);
    return {dir.x, dir.z};
}

void Autopilot::PlayGameOver(GameOverPanel& screen) {
    const double now = Time::realtimeSinceStartup();
    if (nextPress_ < 0) {
        nextPress_ = now + kReadScreen;
        offerLooked_ = false;
        screenDone_ = false;
    }
    if (now < nextPress_) return;
    nextPress_ = now + kBetweenPresses;

    if (auto* ads = FindObjectOfType<HouseAdPresenter>(); ads && ads->showing()) {
        if (Button* close = ads->closeButton(); close && ads->finished()) close->Click();
        return;
    }
    GameObject* offerObject = screen.doubleUpObj.get();
    auto* offer = offerObject ? offerObject->GetComponentInChildren<RewardVideoButton>() : nullptr;
    if (offer && !offerLooked_) {
        offerLooked_ = true;
        auto* button = offer->GetComponent<Button>();
        if (button && button->IsInteractable() && Halvorn::Ads::Advertising::IsRewardedVideoReady(false)) {
            button->Click();
            return;
        }
    }
    if (offer && offer->busy()) return;
    screenDone_ = true;
    if (MenuPilot::Current()) return;  // going through the menu loop, it leaves the screen
    GameOverDelayedButton* restart = screen.delayedButtonRestart.get();
    auto* button = restart ? restart->GetComponent<Button>() : nullptr;
    if (button && button->IsInteractable()) button->Click();
}
