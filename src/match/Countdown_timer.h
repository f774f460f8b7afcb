// The start countdown: freezes game time while it counts 3, 2, 1, "GO!", then
// runs the match at twice real time.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class Countdown_timer : public platform::Component {
public:
    platform::Ref<platform::Text> coutdownDisplay;
    float coutdownTime = 3;
    // True once the countdown has ended; the match timer runs only then.
    static inline bool pause = false;

    static constexpr float kMatchTimeScale = 2.0f;

protected:
    void Start() override { StartRoutine(Count()); }

private:
    platform::Routine Count();
};
