#include "app/balance/PropWitness.h"

#include "app/balance/MatchWatch.h"
#include "match/enemy.h"
#include "match/objScore.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

using namespace platform;

void PropWitness::Update() {
    // A grab turns the standing prop into an untagged trigger; its return
    // makes it solid again.
    const auto* c = GetComponent<Collider>();
    const bool nowGrabbed = c && c->enabled() && c->isTrigger() && !gameObject()->CompareTag("obj");
    if (nowGrabbed && !grabbed_ && MatchWatch::running()) ++MatchWatch::counters().botGrabs;
    grabbed_ = nowGrabbed;
}

void PropWitness::OnTriggerEnter(Collider& other) {
    // The same guards as the prop's own: a mouth, and a prop still there to eat.
    const auto* c = GetComponent<Collider>();
    if (!c || !c->enabled() || !other.CompareTag("score") || !MatchWatch::running()) return;
    const Transform* root = other.transform()->parent();
    const auto* bot = root ? root->gameObject()->GetComponent<enemy>() : nullptr;
    const auto* prop = GetComponent<objScore>();
    if (!bot || !prop || !prop->Feeds(*bot)) return;
    auto& n = MatchWatch::counters();
    if (prop->objLevel > bot->scoreLevel)
        ++n.botMealsAboveLevel;
    else
        ++n.botMealsOk;
    if (c->isTrigger()) ++n.botMealsAfterGrab;
}
