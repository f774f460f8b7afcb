// An edible prop. When a character's mouth touches it, it credits that
// character by its level, puffs smoke, hides, and comes back to where it
// stood after a while. Props are recycled for the whole match, never destroyed.
#pragma once
#include "game/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class playerControl;

class objScore : public Component {
public:
    static constexpr int kEdibleLayer = 9;
    static constexpr int kHiddenLayer = 1;
    static constexpr float kSmokeHeight = 3.0f;
    static constexpr float kBuildingSmoke = 6.0f;
    static constexpr float kCarSmoke = 3.0f;
    static constexpr float kKinematicAfter = 1.5f;

    int objLevel = 0;
    ObjectType objectType = ObjectType::People;
    Vec3 pos{0, 0, 0};
    Vec3 rot{0, 0, 0};
    Ref<playerControl> pc;

    // Between being eaten and coming back.
    bool away() const { return away_; }

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void MakeSmoke();
    void Hide();
    Routine ReturnLater();
    bool away_ = false;
};
