// Keeps the match's floating texts readable: lifts name labels (with a bot's
// level badge) so that a crowd's labels stack instead of covering one
// another, and puts the "+N" pop-up just above the player's name rather than
// over it. Window only; it moves texts, never the game.
#pragma once
#include "platform/engine/Component.h"

class MatchLabels : public Component {
public:
    // Canvas units between the player's name and the pop-up's lower edge.
    static constexpr float kPopupAboveName = 12.0f;

    Ref<GameObject> popupTemplate;  // the inactive "+N" text the player copies

protected:
    void LateUpdate() override;
};
