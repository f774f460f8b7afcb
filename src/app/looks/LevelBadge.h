// "Lv N" on a badge that floats with a character, so that a glance tells who
// may eat whom: under a bot's name, beside the player's own experience bar.
// The badge says what the character is to the player now, by colour and by a
// mark, in one scheme on every map that reads for colour-blind players too
// (blue and orange, told apart by lightness as well as hue): blue with a
// downward mark, the player can eat it; orange with an upward mark, it can
// eat the player; grey with "=", neither. The player's own badge is grey:
// a bot wearing the same badge as the player is its equal. Names, rings and
// arrows keep their own colours.
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/WorldText.h"

class LevelBadge : public platform::Component {
public:
    enum class Relation { Edible, Equal, Dangerous };
    struct Style {
        platform::Color plate;
        platform::WorldText::Mark mark;
    };
    static constexpr platform::Color kEdible{0.0f, 0.45f, 0.70f, 1};     // blue
    static constexpr platform::Color kEqual{0.42f, 0.44f, 0.48f, 1};     // grey
    static constexpr platform::Color kDangerous{0.90f, 0.62f, 0.0f, 1};  // orange
    // Height of the badge's text, world units, and its least height on
    // screen, pixels: readable at 800x600 from the widest view.
    static constexpr float kSize = 0.7f;
    static constexpr float kMinPixels = 16;

    // What a character of `level` is to a player of `playerLevel`: the
    // player eats smaller characters and is eaten by bigger ones.
    static Relation RelationTo(int level, int playerLevel);
    static Style StyleOf(Relation r);

    // Adds the badge as a child of a character's root.
    static LevelBadge* Attach(platform::GameObject* root);

protected:
    void LateUpdate() override;

private:
    int shown_ = -1;
    Relation shownRelation_ = Relation::Equal;
};
