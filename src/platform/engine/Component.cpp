#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/system/Log.h"

namespace platform {

Component::~Component() { TransformChanges::Unwatch(this); }

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) Engine::Get().OwnerMayStop(this);
    if (!awoken_) return;  // the pending Awake will look at the flag
    if (on)
        Engine::Get().Activate(this);
    else
        Engine::Get().Deactivate(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("a timed sequence cannot start on an inactive component of '" + name() + "'");
        return 0;
    }
    return Engine::Get().AddRoutine(this, std::move(routine));
}

RoutineId Component::StartTimer(float delay, TimerStep step, int stage) {
    if (!isActiveAndEnabled()) {
        Log::Warning("a timed call cannot start on an inactive component of '" + name() + "'");
        return 0;
    }
    return Engine::Get().AddTimer(this, delay, step, stage);
}

void Component::StopRoutine(RoutineId id) { Engine::Get().RemoveRoutine(id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(this); }

namespace {
Routine DelayedCall(std::function<void()> fn, float delay, float rate) {
    co_await WaitSeconds{delay};
    fn();
    while (rate > 0) {
        co_await WaitSeconds{rate};
        fn();
    }
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, float delay) {
    return StartRoutine(DelayedCall(std::move(fn), delay, 0));
}

RoutineId Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return StartRoutine(DelayedCall(std::move(fn), delay, rate > 0 ? rate : 0.0001f));
}

}  // namespace platform
