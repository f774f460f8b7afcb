// Walks the autopilot through the whole loop a player lives, pressing the
// real buttons by their paths: accepts the consent, waits out the splash,
// picks the mode and map in the menu (when asked for), starts, and on every
// game-over screen presses "Play again" until the wanted number of matches
// has ended, then "Menu" once. It is done when the menu is back after the
// last match. The Autopilot itself steers inside the matches.
#pragma once
#include <deque>
#include <string>

#include "platform/engine/Component.h"

struct MatchResult;
namespace platform {
struct Scene;
}  // namespace platform

class MenuPilot : public platform::Component {
public:
    struct Plan {
        int matches = 1;
        std::string mode;  // "normal" | "battle"; empty keeps the stored one
        std::string map;   // a map name; empty keeps the stored one
    };

    static MenuPilot* Install(Plan plan);
    static MenuPilot* Current() { return current_.get(); }

    bool done() const { return done_; }
    int matchesEnded() const { return ended_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneChanged(const platform::Scene& from, const platform::Scene& to);
    void OnMatchEnded(const MatchResult& result);
    void PlanMenu();
    void Queue(std::string path) { presses_.push_back(std::move(path)); }

    static inline platform::Ref<MenuPilot> current_;
    Plan plan_;
    std::deque<std::string> presses_;
    double nextPress_ = 0;      // real time of the next press
    double pressDeadline_ = 0;  // a press not possible by then is given up
    int ended_ = 0;
    bool menuPlanned_ = false;
    bool done_ = false;
};
