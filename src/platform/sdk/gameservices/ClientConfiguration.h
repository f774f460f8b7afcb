// What a game asks of the game-services client when it starts it. The game
// uses the defaults: no e-mail, no server code, no saved games, pop-ups shown.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct ClientConfiguration {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool enableSavedGames = false;
    bool hidePopups = false;
    std::vector<std::string> scopes;

    static ClientConfiguration Default() { return {}; }
};

}  // namespace platform
