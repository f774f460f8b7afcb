#include "match/existTime.h"

#include "match/EffectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace platform;

void existTime::Update() {
    // Start times the first life; an effect lent again is timed from the
    // frame after it was lent, when a fresh one's Start would run.
    if (!scheduled_ && Time::frameCount() != lentOnFrame_) Schedule();
}

void existTime::Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    if (pool_ >= 0 && EffectPool::ReturnAt(*this, Time::time() + eTime)) return;
    GameObject::Destroy(gameObject(), eTime);
}
