#include "match/objScore.h"

#include "framework/fire/settings/GameSettings.h"
#include "match/EffectPool.h"
#include "match/ObjHolder.h"
#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/DataPrefs.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

void objScore::Start() {
    if (GameObject* p = GameObject::FindWithTag("Player")) pc = p->GetComponent<playerControl>();
    gameObject()->setTag("obj");
    gameObject()->setLayer(kEdibleLayer);
    if (Transform* holder = ObjHolder::Holder()) transform()->SetParent(holder);
    // Level 0 gives mass 0; the physics keeps its own lower bound.
    if (auto* rb = GetComponent<Rigidbody>()) rb->setMass(static_cast<float>(objLevel) * 10.0f);
    pos = transform()->position();
    rot = transform()->eulerAngles();
}

void objScore::OnTriggerEnter(Collider& other) {
    // Two mouths can reach a prop in the same physics step; only the first one
    // gets it, or the prop would pay twice and come back twice.
    if (away_ || !other.CompareTag("score")) return;
    Transform* eaterRoot = other.transform()->parent();
    if (!eaterRoot) return;
    GameObject* eater = eaterRoot->gameObject();
    if (eater->CompareTag("Player")) {
        auto* player = eater->GetComponent<playerControl>();
        if (!player) return;
        player->objLevel = objLevel;
        player->scoreAdd();
        DataPrefs::ObjectEaten(objectType);
        GamePlayDataCollector::ObjectsDestroyed(CharacterSelector::CurrentHero(), objectType);
    } else {
        auto* bot = eater->GetComponent<enemy>();
        if (!bot || !Feeds(*bot)) return;
        bot->objLevel = objLevel;
        bot->scoreAdd();
    }
    MakeSmoke();
    Hide();
    StartTimer(kKinematicAfter, &objScore::ReturnStep, kSettle);
}

void objScore::GrabbedBy(const enemy& bot) {
    grabbed_ = true;
    grabber_ = &bot;
    StartTimer(kFallAfterGrab, &objScore::ReturnStep, kMissCheck);
}

float objScore::ReturnStep(Component& self, int& stage) { return static_cast<objScore&>(self).Return(stage); }

float objScore::Return(int& stage) {
    switch (stage) {
        case kMissCheck:
            // A grabbed prop falls through the ground into its grabber's mouth.
            // One that misses it (the grabber was eaten meanwhile, or moved off)
            // would fall for ever and leave the map one prop short for the
            // whole match.
            if (!grabbed_ || away_) return -1;
            Hide();
            stage = kSettle;
            return kKinematicAfter;
        case kSettle:
            if (auto* rb = GetComponent<Rigidbody>()) rb->setIsKinematic(true);
            stage = kBack;
            return GameSettings::instance ? GameSettings::instance->GameObjectSpawnTime : 90.0f;
        default:
            ComeBack();
            return -1;
    }
}

bool objScore::Feeds(const enemy& bot) const { return !grabbed_ || grabber_ == &bot; }

void objScore::MakeSmoke() {
    const ObjHolder* holder = ObjHolder::Get();
    if (!holder || holder->smoke.empty()) return;
    GameObject* smoke = EffectPool::Spawn(holder->smoke, transform()->position() + Vec3{0, kSmokeHeight, 0});
    if (!smoke) return;
    Transform* t = smoke->transform();
    if (objectType == ObjectType::Building) {
        t->setLocalScale(t->localScale() * kBuildingSmoke);
        if (auto* ps = smoke->GetComponent<ParticleSystem>()) ps->startSize = kBuildingSmoke;
    } else if (objectType == ObjectType::Car) {
        t->setLocalScale(t->localScale() * kCarSmoke);
    }
}

void objScore::Hide() {
    away_ = true;
    grabbed_ = false;
    grabber_ = nullptr;
    gameObject()->setTag("Untagged");
    gameObject()->setLayer(kHiddenLayer);
    transform()->SetParent(nullptr);
    if (auto* c = GetComponent<Collider>()) c->setEnabled(false);
    if (auto* r = GetComponent<MeshRenderer>()) r->setEnabled(false);
}

void objScore::ComeBack() {
    gameObject()->setTag("obj");
    gameObject()->setLayer(kEdibleLayer);
    if (Transform* holder = ObjHolder::Holder()) transform()->SetParent(holder);
    if (auto* c = GetComponent<Collider>()) {
        c->setIsTrigger(false);
        c->setEnabled(true);
    }
    if (auto* r = GetComponent<MeshRenderer>()) r->setEnabled(true);
    // A little above its place, so that it drops back onto the ground. Placed
    // once its collider is back (the move then reaches its body) and still
    // kinematic at rest, so that it starts from there and not with the speed
    // it had when it went.
    transform()->setPosition(pos + Vec3{0, 1, 0});
    transform()->setEulerAngles(rot);
    if (auto* rb = GetComponent<Rigidbody>()) {
        rb->setVelocity({0, 0, 0});
        rb->setIsKinematic(false);
    }
    away_ = false;
}
