// Watches every match for the match report and the balance report: how long
// it ran on the match clock, how it ended, and (with the balance witnesses in
// the props and bots) what the bots ate and how fast they went. Reading only,
// it draws nothing from the game's generator: a seed gives the same match
// with or without it.
#pragma once
#include <string>

#include "match/MatchEvents.h"

namespace platform {
struct Scene;
}  // namespace platform

// What the balance report counts in one match.
struct MatchCounters {
    double seconds = 0;  // real seconds of a running match, as the match timer counts them
    int botMealsOk = 0;
    int botMealsAboveLevel = 0;
    int botMealsAfterGrab = 0;
    int botGrabs = 0;
    double speedRatioSum = 0;
    long long speedSamples = 0;
    int maxEdible = 0;  // props standing at once, the most seen: the map's edible props
    double minEdibleFraction = 1;
    double minEdibleAt = 0;  // seconds after "GO" when it was lowest
    int botsEatenByBots = 0;
    int playerMeals = 0;    // props the player ate
    int playerMeals60 = 0;  // ... in the first 60 seconds after "GO"
    double firstMeal = -1;  // seconds after "GO" of the first; -1: none
};

class MatchWatch {
public:
    // Hooks into the engine and the scene loads; once per run. With witnesses
    // the map content adds PropWitness and BotWitness to what it builds.
    static void Install(bool witnesses);
    static bool witnessing() { return witnessing_; }
    // Between "GO" and the match's end.
    static bool running();
    static MatchCounters& counters() { return counters_; }

    // How the match that has just ended came to its end: "timeout", "eaten",
    // "eliminated", "threshold_player" or "threshold_bot".
    static std::string EndedBy(const MatchResult& r);
    // The {"event":"balance", ...} line of the match that has just ended.
    static std::string BalanceJson(const MatchResult& r, int match, const std::string& map, int place,
                                   const std::string& pilot, int difficulty);

private:
    void OnFrameStart();
    void OnFrameEnd();
    void OnSceneLoaded(const platform::Scene&);
    void OnMatchEnded(const MatchResult&);

    static inline bool witnessing_ = false;
    static inline bool ended_ = false;
    static inline MatchCounters counters_;
};
