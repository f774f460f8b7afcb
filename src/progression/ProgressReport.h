// What a data folder holds of the player's progress, as one JSON object, for
// `gobble --print-progress`: the wallet and lifetime total, the selected
// hero, unlocked heroes and skins, the statistics sums, today's quests, and
// what the game-services books hold (unlocked achievements, leaderboards).
// It reads the preference store only and changes nothing in it (skins whose
// condition is met but that nobody has looked at yet are reported locked,
// as the store has them).
#pragma once
#include <string>

class ProgressReport {
public:
    static std::string ToJson();
};
