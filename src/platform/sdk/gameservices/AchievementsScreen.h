// The service's achievements screen: every achievement the console defines,
// in its order, with its title and either the day it was unlocked or
// "Locked", in up to three columns; a count of unlocked ones in the header.
// Closed with its Close button or Esc.
#pragma once

class GameServicesBook;
class ServicePanel;
struct ServiceConsole;

class AchievementsScreen {
public:
    static constexpr const char* kObjectName = "GameServicesAchievements";

    static ServicePanel* Show(const GameServicesBook& book, const ServiceConsole& console);
};
