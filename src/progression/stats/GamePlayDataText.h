// The statistics text kept under "gameplaydata_liketextfile": one block of
// keyed, semicolon-separated lines per hero record, numbers in decimal, each
// block ended by an empty line:
//
//   HeroType;0
//   EnemiesKilledByType;6;2          one line per bot type, in record order
//   TotalEnemiesKilledByThisHero;2
//   ObjectsDestroyed;1;1             one line per prop kind, in record order
//   TotalObjectsDestroyed;1
//   GamesPlayedOnAnyMapAndAnyMode;1
//   MapPlayed;0;0;1                  one line per (map, mode) played
//   (empty line)
#pragma once
#include <string>
#include <string_view>

#include "progression/stats/GamePlayData.h"

class GamePlayDataText {
public:
    static std::string Write(const GamePlayData& data);

    // Applies the text over data: values are set, never added, and what the
    // text does not mention keeps its value. Lines may end in LF, CR or CR LF.
    // A line with a number that is not a 32-bit integer, too few fields, or a
    // record that does not exist stops the reading there: the lines before it
    // stay applied, and the reason (with the 1-based line number) goes to
    // *error. Returns false in that case.
    static bool Read(std::string_view text, GamePlayData& data, std::string* error = nullptr);
};
