// The notice under the reward offer: "reward received" or "no video right now".
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

enum class RewardStatement : std::int32_t { Successed = 0, Failed = 1 };

class RewardedVideoStatement : public platform::Component {
public:
    static inline platform::Ref<RewardedVideoStatement> instance;  // the first notice made

    platform::Ref<platform::GameObject> succesedStatement;
    platform::Ref<platform::GameObject> failedStatement;

    // Shows the notice with the part for the kind; a value outside the kinds hides it.
    void EnableRewardedStatement(RewardStatement kind);
    void DisableRewardedStatement();
    void Inititialize();

protected:
    void Awake() override { Inititialize(); }
};
