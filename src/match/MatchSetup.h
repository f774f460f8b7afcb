// What the classic and the battle controller do alike: spawning the player
// and the bots with the match's score tables, naming bots from the nickname
// list, counting matches played, closing the match.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

class MatchController;
namespace platform {
class Text;
}  // namespace platform

class MatchSetup {
public:
    static constexpr std::string_view kTimesPlayedKey = "TimesPlayedDino";
    static constexpr std::string_view kEatenEnemiesKey = "eatenEnemies";
    static constexpr std::string_view kEatenObjectsKey = "eatenObjects";

    // The "nicknames" text split at every line feed, nothing trimmed; a
    // missing list gives one empty name.
    static std::vector<std::string> LoadNicknames();

    // Bot i of count draws its name from its own slice of the list, so names
    // differ; with fewer names than bots every bot takes the first.
    static const std::string& SliceName(const std::vector<std::string>& names, int i, int count);

    // "TimesPlayedDino" climbs by 0.3 a match and stays at 3.
    static void AdvanceTimesPlayed();

    // A uniformly drawn entry of a non-empty list.
    template <typename T>
    static std::size_t Pick(const std::vector<T>& list) {
        return static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    }

    // The player at a point, carrying the controller's score tables.
    static platform::GameObject* SpawnPlayer(const MatchController& c, platform::Vec3 at);
    // One of the ten bot templates, drawn uniformly, with the score tables.
    static platform::GameObject* SpawnBot(const MatchController& c, platform::Vec3 at);

    // The end of a match, both modes alike: the player stops (controller off,
    // no more scoring), the game-over screen opens, the score is shown and
    // credited, and the timer or counter text goes. Returns the score.
    static int CloseMatch(MatchController& controller, platform::Text* counter);
    // Adds this match's kills and props to the lifetime counters.
    static void StoreCounters(int eatenEnemies, int eatenObjects);

    // The factor on every bot's speed and on the walking animations.
    static float MoveSpeedMultiplier();
};
