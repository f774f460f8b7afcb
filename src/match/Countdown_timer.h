// The start countdown: freezes game time while it counts 3, 2, 1, "GO!", then
// runs the match at twice real time.
#pragma once
#include "platform/engine/Component.h"

class Text;

class Countdown_timer : public Component {
public:
    Ref<Text> coutdownDisplay;
    float coutdownTime = 3;
    // True once the countdown has ended; the match timer runs only then.
    static inline bool pause = false;

    static constexpr float kMatchTimeScale = 2.0f;

protected:
    void Start() override { StartRoutine(Count()); }

private:
    Routine Count();
};
