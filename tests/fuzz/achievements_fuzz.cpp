// The achievement and leaderboard definitions: rows that cannot be read are
// left out, never half-read.
#include "FuzzInput.h"
#include "progression/achievements/GamePlayAchievements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    const auto table = GamePlayAchievements::Parse(AsText(data, size));
    if (table.AllIds().size() != table.achievements.size()) __builtin_trap();
    return 0;
}
