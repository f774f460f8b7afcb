// "Lv N" floating with a character, so that a glance tells who is bigger:
// under a bot's name, red when it is above the player's level (it can eat the
// player), green when below (the player can eat it), white when level; beside
// the player's own experience bar, in white. The names keep their colours.
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

class WorldText;

class LevelBadge : public Component {
public:
    static constexpr Color kBigger{1.0f, 0.32f, 0.28f, 1};
    static constexpr Color kSmaller{0.45f, 0.95f, 0.4f, 1};
    static constexpr Color kLevel{1, 1, 1, 1};

    // How far a bot's name label was lifted off its crowd, world units: the
    // badge stays under the name.
    float lift = 0;

    // Adds the badge as a child of a character's root.
    static LevelBadge* Attach(GameObject* root);

protected:
    void LateUpdate() override;

private:
    int shown_ = -1;
    Color shownColor_{0, 0, 0, 0};
};
