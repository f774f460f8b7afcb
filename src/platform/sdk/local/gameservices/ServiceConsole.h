// What the game's entry on the service's console defines: its achievements
// and leaderboards with their titles, in the order the screens list them.
// The local service reads it from the text asset "gameservices/console".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ServiceConsole {
    struct Entry {
        std::string id;
        std::string title;
        std::string description;
    };
    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;

    // Rows without an id are skipped; bad JSON gives an empty console.
    static ServiceConsole Parse(std::string_view json);
    static ServiceConsole LoadDefault();
};

}  // namespace platform
