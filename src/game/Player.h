// The record every character in a match shares: the player and each bot.
// Rankings and the game-over screen work on lists of these.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Player : public platform::Component {
public:
    bool isPlayer = false;
    std::string playerName;
    int score = 0;
    platform::Vec4 nameColor{1, 1, 1, 1};
};
