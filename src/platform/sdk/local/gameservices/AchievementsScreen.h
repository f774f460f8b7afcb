// The service's achievements screen: every achievement the console defines,
// in its order, with a badge (a tick once unlocked, a lock before), its title
// and either the day it was unlocked or "Locked" with the progress towards
// it, in up to three columns; a count of unlocked ones in the header. Closed
// with its Close button or Esc.
#pragma once
#include <optional>
#include <string_view>

namespace platform {

class GameServicesBook;
class ServicePanel;
struct ServiceConsole;

class AchievementsScreen {
public:
    static constexpr const char* kObjectName = "GameServicesAchievements";

    // How far the player is towards an achievement, in the game's own counts
    // (the service only hears of the unlock). The game sets the source.
    struct Progress {
        int current = 0;
        int target = 0;
    };
    using ProgressSource = std::optional<Progress> (*)(std::string_view achievementId);
    static inline ProgressSource progressOf = nullptr;

    static ServicePanel* Show(const GameServicesBook& book, const ServiceConsole& console);
};

}  // namespace platform
