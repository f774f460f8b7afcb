#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace platform {

using Type = AnimatorParameter::Type;

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // Declared parameters start at their defaults; values already set stay.
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters)
            if (!Find(p.name)) params_.push_back({p.name, p.type, p.defaultValue});
    EnterDefault();
}

void Animator::EnterDefault() {
    const AnimatorState* s = controller_ ? controller_->DefaultState() : nullptr;
    state_ = s ? static_cast<int>(s - controller_->states.data()) : -1;
    normalizedTime_ = 0;
}

// By index: a controller that gains states later must not leave us pointing
// into its old storage.
const AnimatorState* Animator::State() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[static_cast<std::size_t>(state_)];
}

Animator::Param* Animator::Find(std::string_view name) {
    for (Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::Find(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

Animator::Param& Animator::Ensure(std::string_view name, Type type) {
    if (Param* p = Find(name)) return *p;
    return params_.emplace_back(Param{std::string(name), type, 0});
}

// A parameter keeps the type it was declared or first set with; a set of
// another type is ignored, as a mistyped set would be by any animator.
void Animator::SetFloat(std::string_view name, float v) {
    if (Param& p = Ensure(name, Type::Float); p.type == Type::Float) p.value = v;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Float ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int v) {
    if (Param& p = Ensure(name, Type::Int); p.type == Type::Int) p.value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Int ? static_cast<int>(p->value) : 0;
}
void Animator::SetBool(std::string_view name, bool v) {
    if (Param& p = Ensure(name, Type::Bool); p.type == Type::Bool) p.value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Bool && p->value != 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (Param& p = Ensure(name, Type::Trigger); p.type == Type::Trigger) p.value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name); p && p->type == Type::Trigger) p->value = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Trigger && p->value != 0;
}
bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

const std::string& Animator::currentState() const {
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = Find(c.parameter);
    const float v = p ? p->value : 0.0f;
    switch (c.mode) {
        case AnimatorCondition::Mode::If:
            return v != 0;
        case AnimatorCondition::Mode::IfNot:
            return v == 0;
        case AnimatorCondition::Mode::Greater:
            return v > c.threshold;
        case AnimatorCondition::Mode::Less:
            return v < c.threshold;
        case AnimatorCondition::Mode::Equals:
            return v == c.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

bool Animator::CanTake(const AnimatorTransition& t, const AnimatorState& current) const {
    if (!t.from.empty() && t.from != current.name) return false;
    if (!t.canTransitionToSelf && t.to == current.name) return false;
    const float exitTime = t.exitTime < 0 && t.conditions.empty() ? 1.0f : t.exitTime;
    if (exitTime >= 0 && normalizedTime_ < exitTime) return false;
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == AnimatorCondition::Mode::If)
            if (Param* p = Find(c.parameter); p && p->type == Type::Trigger) p->value = 0;
    if (const AnimatorState* next = controller_->FindState(t.to))
        state_ = static_cast<int>(next - controller_->states.data());
    normalizedTime_ = 0;
}

void Animator::Step(float dt) {
    const AnimatorState* current = State();
    if (!current) return;
    float rate = speed * current->speed;
    if (!current->speedParameter.empty()) rate *= GetFloat(current->speedParameter);
    if (current->length > 0 && std::isfinite(rate)) normalizedTime_ += dt * rate / current->length;
    if (!current->loop && normalizedTime_ > 1) normalizedTime_ = 1;
    // Transitions out of any state first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.from.empty() != (pass == 0)) continue;
            if (CanTake(t, *current)) {
                Take(t);
                return;
            }
        }
}

void Animator::Update() {
    Step(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace platform
