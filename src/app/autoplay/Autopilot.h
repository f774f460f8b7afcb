// Plays the player for unattended matches (tests, balancing, benchmarks) the
// way a decent human would: it looks at what is on screen, goes for the
// nearest prop or smaller bot worth its while, keeps away from bigger bots
// close by, and steers with the virtual joystick. It reads only what a player
// sees (positions and sizes of what is drawn), never a bot's or prop's inner
// state, and every choice it makes is a draw from the game's generator.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Camera.h"

namespace platform {
class Joystick;
}  // namespace platform

class GameOverPanel;

class Autopilot : public platform::Component {
public:
    // Who plays. `skilled` judges sizes to a few per cent, goes for props and
    // smaller bots and runs from bigger ones. `newcomer` heads for the nearest
    // prop it sees that looks smaller than its hero, with a person's slow
    // looks and rough aim, and never runs. `wander` walks about at random.
    enum class Pilot { skilled, newcomer, wander };
    static bool Parse(const std::string& name, Pilot& out);

    // Made once; lives across scene loads and plays every match.
    static Autopilot* Install(Pilot pilot = Pilot::skilled);
    static Pilot pilot() { return instance_ ? instance_->pilot_ : Pilot::skilled; }
    static std::string Name(Pilot p);
    // Who plays this run's matches: a pilot's name, or "idle" without one.
    static std::string PlayingName() { return instance_ ? Name(instance_->pilot_) : "idle"; }
    // On a game-over screen with ads, the video offer or the count-up still to
    // see to: whoever leaves the screen waits for it.
    static bool HoldsGameOver();

    float minThink = 0.15f, maxThink = 0.35f;  // real seconds between looks
    float fleeRadius = 2.0f;                   // plus twice the threat's size

protected:
    void Update() override;

private:
    struct Target {
        platform::Ref<platform::GameObject> object;
        float score = 0;
    };
    void Think(platform::GameObject& me);
    void ThinkAsNewcomer(platform::GameObject& me, const std::vector<platform::Transform*>& children,
                         const platform::Camera::Projector* view);
    void ThinkAsWanderer();
    void StepAsideIfStuck(platform::Vec3 here, float shortest, float longest);
    platform::Vec2 Steer(platform::GameObject& me);
    // On the game-over screen: takes the video offer when a video is ready,
    // closes ads that wait for a press, and plays again once the buttons show.
    void PlayGameOver(GameOverPanel& screen);

    Pilot pilot_ = Pilot::skilled;
    float aimError_ = 0;  // radians, the newcomer's, drawn at every look
    platform::Ref<platform::GameObject> player_;
    platform::Ref<platform::Joystick> stick_;
    platform::Ref<platform::GameObject> target_;
    platform::Vec3 flee_{0, 0, 0};
    std::vector<platform::Vec3> threats_;     // x, z and the radius to keep clear of
    std::vector<platform::Transform*> near_;  // the holder's children near the view
    platform::Vec3 wander_{0, 0, 1};
    double nextThink_ = 0;
    double unstickUntil_ = -1;
    platform::Vec3 unstick_{0, 0, 0};
    platform::Vec3 lastPos_{0, 0, 0};
    double lastMoveCheck_ = 0;
    float wallHalf_ = 0;     // the walls' distance from the centre, as seen
    double nextPress_ = -1;  // real time of the next look at the game-over screen; -1 off it
    bool offerLooked_ = false;
    bool screenDone_ = false;
    static inline platform::Ref<Autopilot> instance_;
};
