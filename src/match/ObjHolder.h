// The one object ("ObjHolder") under which props and characters live. Bots
// look for targets among its direct children, so whatever hangs here is fair
// game; whatever is detached (an eaten prop) is not.
#pragma once
#include <string>

#include "platform/engine/Component.h"

class ObjHolder : public Component {
public:
    static inline Ref<ObjHolder> Instance;
    // The smoke puff made where a prop is eaten: a spawn template's name.
    std::string smoke = "smoke_fx";

    // The holder: Instance, or the object named "ObjHolder" when this runs
    // before the holder woke up.
    static ObjHolder* Get();
    static Transform* Holder();

protected:
    void Awake() override { Instance = this; }
};
