// How the local game service behaves, from gameservices.json in the data
// folder, so tests and players can see the failure paths:
//   {"latencyMs": 40, "rejectSignIn": false, "rejectReports": false,
//    "playerName": "Player"}
// A missing file gives the defaults; a missing, mistyped or out-of-range
// member keeps its default; a file that does not parse is logged and ignored.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct LocalServiceSettings {
    static constexpr std::string_view kFileName = "gameservices.json";

    int latencyMs = 40;          // how long every answer takes, 0..10000
    bool rejectSignIn = false;   // every sign-in fails
    bool rejectReports = false;  // every report fails
    std::string playerName = "Player";

    static LocalServiceSettings Parse(std::string_view json);
    static LocalServiceSettings Load(const std::filesystem::path& dataDir);
};

}  // namespace platform
