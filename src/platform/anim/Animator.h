// Drives a model's animations through named parameters ("Speed",
// "AnimSpeed", the trigger "Attack"). Parameters can be set whether or not
// the controller declares them, so game code and tests can always read back
// what was set. Each frame (game time, or real time when asked) the animator
// advances its current state and takes at most one transition; without a
// controller nothing consumes triggers and they stay set.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

namespace platform {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;  // 0 when unknown
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // The state playing, or empty without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    // Clips played in the current state (1.5 = one and a half).
    float normalizedTime() const { return normalizedTime_; }

    // Advances by dt seconds now (Update does this with the frame's time).
    void Step(float dt);

protected:
    void Update() override;

private:
    struct Param {
        std::string name;
        AnimatorParameter::Type type;
        float value = 0;  // bools and triggers: 0 or 1
    };

    Param* Find(std::string_view name);
    const Param* Find(std::string_view name) const;
    Param& Ensure(std::string_view name, AnimatorParameter::Type type);
    bool Holds(const AnimatorCondition& c) const;
    bool CanTake(const AnimatorTransition& t, const AnimatorState& current) const;
    void Take(const AnimatorTransition& t);
    void EnterDefault();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    const AnimatorState* State() const;
    int state_ = -1;  // index into the controller's states
    float normalizedTime_ = 0;
};

}  // namespace platform
