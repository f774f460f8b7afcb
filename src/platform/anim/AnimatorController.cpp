#include "platform/anim/AnimatorController.h"

namespace platform {

AnimatorController& AnimatorController::AddParameter(std::string param, AnimatorParameter::Type type,
                                                     float defaultValue) {
    parameters.push_back({std::move(param), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace platform
