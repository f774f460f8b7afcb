// What the headless runner needs of a match: pressing the restart of the
// controller that runs, and the player's place in the ranking for the report.
#pragma once

class HeadlessMatches {
public:
    // The restart button of whichever controller is running; false when none.
    static bool Restart();
    // Lets the match report carry the player's place and the number of characters.
    static void InstallRankingProbe();
};
