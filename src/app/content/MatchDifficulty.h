// What the difficulty level sets in a match's scene data: the bots' speed on
// their templates, the bots at the start and how often a classic match adds
// one, the player's start grace, and how far a battle's camera sees. Normal
// plays the tables as they stand; the gentlest, a fresh install's and the
// hardest levels are anchors of their own, not a stretch of the same factor.
#pragma once
#include "app/content/ClassicTables.h"

struct MatchDifficulty {
    int level = 5;
    float botSpeed = 1;  // factor on the bot templates' speed
    int classicBots = 6;
    int battleBots = 7;
    float godModeTime = 40;    // game seconds
    float respawnPeriod = 40;  // game seconds between the classic match's respawn checks
    // Degrees added to the battle's field of view from level 1 on.
    float battleWiderView = 0;

    // The gentlest level's own ends, below a fresh install's.
    static constexpr float kSoftestBotSpeed = 0.7f;
    static constexpr float kSoftestGrace = 180.0f;
    // A fresh install's battle sees this much wider (the gentlest level's too).
    static constexpr float kFirstWiderView = 15.0f;

    static MatchDifficulty For(int level, const ClassicTables& tables);
    // The match being built or played: set when a map scene is built, from the
    // stored difficulty (Difficulty::Level), and kept until the next one.
    static const MatchDifficulty& Current();
    static const MatchDifficulty& Begin();
    // Records every match's result with the difficulty; once per run.
    static void Install();
};
