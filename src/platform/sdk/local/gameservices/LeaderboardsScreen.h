// The service's leaderboards screen: one row per leaderboard the console
// defines, with this install's best score and the day it was reached, and
// the scores posted to it, latest last. Closed with its Close button or Esc.
#pragma once

namespace platform {

class GameServicesBook;
class ServicePanel;
struct ServiceConsole;

class LeaderboardsScreen {
public:
    static constexpr const char* kObjectName = "GameServicesLeaderboards";
    static constexpr int kHistoryShown = 8;  // the latest scores listed per board

    static ServicePanel* Show(const GameServicesBook& book, const ServiceConsole& console);
};

}  // namespace platform
