// Removes its object a while after it appears (effects such as "dead_fx").
// An effect lent by EffectPool goes back to its pool instead, on the frame it
// would have been destroyed on.
#pragma once
#include "platform/engine/Component.h"

class existTime : public platform::Component {
public:
    float eTime = 2;

protected:
    void Start() override { Schedule(); }
    void Update() override;

private:
    friend class EffectPool;
    void Schedule();

    int pool_ = -1;  // EffectPool's kind, or -1
    bool scheduled_ = false;
    long long lentOnFrame_ = -1;
};
