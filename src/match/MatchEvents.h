// Raised when a match controller's gameOver() runs, for whoever reports on
// matches (the headless runner prints one line per match).
#pragma once
#include "game/GameEnums.h"
#include "platform/engine/CallbackList.h"

struct MatchResult {
    GameMode mode;
    GameEndType outcome;
    int score;
    int kills;
    int props;
};

struct MatchEvents {
    static inline platform::CallbackList<const MatchResult&> matchEnded;
};
