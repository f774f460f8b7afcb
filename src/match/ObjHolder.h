// The one object ("ObjHolder") under which props and characters live. Bots
// look for targets among its direct children, so whatever hangs here is fair
// game; whatever is detached (an eaten prop) is not.
#pragma once
#include <string>
#include <vector>

#include "match/TargetIndex.h"
#include "platform/engine/Component.h"

class ObjHolder : public platform::Component {
public:
    static inline platform::Ref<ObjHolder> Instance;
    // The smoke puff made where a prop is eaten: a spawn template's name.
    std::string smoke = "smoke_fx";

    // The holder: Instance, or the object named "ObjHolder" when this runs
    // before the holder woke up.
    static ObjHolder* Get();
    static platform::Transform* Holder();

    // The bots' target search over the children (see TargetIndex); before this
    // component wakes up it walks them all.
    platform::GameObject* FindTarget(platform::Vec3 me, int level);
    // What a look over a rectangle of the ground must see (TargetIndex::CollectNear);
    // false before this component wakes up, when a look walks the children.
    bool CollectNear(platform::Vec2 lo, platform::Vec2 hi, std::vector<platform::Transform*>& out);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TargetIndex targets_;
};
