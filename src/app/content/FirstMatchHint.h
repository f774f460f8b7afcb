// Teaches the first match of an install how to eat: until the player has
// eaten a few props, a short line of text and an arrow by the hero pointing
// at the nearest prop small enough for it. It shows in one match only: the
// first match that builds it marks the install, so a restart, a quit during
// the countdown or the next start of the game never shows it again. The text
// sits low on the screen, or high when the hero stands low, so it never
// covers the hero.
#pragma once
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Text;
class UIRect;
}  // namespace platform

class FirstMatchHint : public platform::Component {
public:
    // The preference key that marks an install as taught (ours, not the
    // match's own keys); 1 once the hint has been shown.
    static constexpr std::string_view kShownKey = "gobble_first_match_hint_shown";
    static constexpr const char* kText = "Move over smaller things to eat them";
    static constexpr int kMeals = 3;             // props eaten before it goes
    static constexpr float kArrowFromHero = 90;  // canvas units from the hero
    // Canvas units from the text's middle to the screen's bottom edge, and to
    // the top edge when the hero stands low (under the ranking panel).
    static constexpr float kTextFromEdge = 120;
    static constexpr float kTextFromTop = 270;

    platform::Ref<platform::Text> text;        // the line of text
    platform::Ref<platform::UIRect> textRect;  // its place
    platform::Ref<platform::UIRect> arrow;     // an image that points up when unturned

    // The prop the arrow points at: the nearest one on the map at or below
    // the player's level (none when there is none).
    static platform::GameObject* NearestEdible(platform::Vec3 from, int level);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Hide();
};
