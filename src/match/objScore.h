// An edible prop. When a character's mouth touches it, it credits that
// character by its level, puffs smoke, hides, and comes back to where it
// stood after a while. Props are recycled for the whole match, never destroyed.
#pragma once
#include "game/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class playerControl;
class enemy;

class objScore : public platform::Component {
public:
    static constexpr int kEdibleLayer = 9;
    static constexpr int kHiddenLayer = 1;
    static constexpr float kSmokeHeight = 3.0f;
    static constexpr float kBuildingSmoke = 6.0f;
    static constexpr float kCarSmoke = 3.0f;
    static constexpr float kKinematicAfter = 1.5f;
    // Game seconds a grabbed prop may take to reach its grabber's mouth.
    static constexpr float kFallAfterGrab = 1.0f;

    int objLevel = 0;
    ObjectType objectType = ObjectType::People;
    platform::Vec3 pos{0, 0, 0};
    platform::Vec3 rot{0, 0, 0};
    platform::Ref<playerControl> pc;

    // Between being eaten and coming back.
    bool away() const { return away_; }

    // A bot took hold of this prop. From then on, of the bots' mouths only
    // the grabber's is paid by it: the grab is where a bot's level is
    // tested, and a prop falling past a smaller bot's open mouth on its way
    // to its grabber's must not feed that smaller bot.
    void GrabbedBy(const enemy& bot);
    // Whether the mouth of this bot is paid by the prop.
    bool Feeds(const enemy& bot) const;

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void MakeSmoke();
    void Hide();
    // The way back, as stages of one timed call: props are eaten by the
    // thousand and stay away for most of a match.
    enum ReturnStage : int { kMissCheck, kSettle, kBack };
    static float ReturnStep(platform::Component& self, int& stage);
    float Return(int& stage);
    void ComeBack();
    bool away_ = false;
    bool grabbed_ = false;
    platform::Ref<const enemy> grabber_;
};
