// The state machine an Animator runs: states (clips with a length), the
// parameters they read, and transitions between states. A transition from ""
// leaves any state. It is taken when all its conditions hold and, if it has
// an exit time, once the state has played that far (1 = one full clip). A
// trigger that lets a transition through is used up by it.
//
// Controllers are shared assets: build one, hand it to many animators.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };
    std::string name;
    Type type = Type::Float;
    float defaultValue = 0;  // floats and ints; bools and triggers: non-zero is set
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one clip
    bool loop = true;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter that multiplies speed, optional
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // in clips; < 0: none (a transition without conditions waits for 1)
    bool canTransitionToSelf = true;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    AnimatorController& AddParameter(std::string param, AnimatorParameter::Type type, float defaultValue = 0);
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(AnimatorTransition transition);

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace platform
