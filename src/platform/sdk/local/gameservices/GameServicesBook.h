// The local game service's own books, in a SQLite file of its own (a real
// service keeps its records apart from the game's preferences): the account,
// every achievement report it received, the state of each achievement, and
// every score posted to each leaderboard. Times are Unix seconds (UTC).
//
// Every statement binds its values; ids never become part of SQL text. Safe
// to share between the service's worker thread and the main thread: one lock
// guards the connection.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

class GameServicesBook {
public:
    static constexpr std::string_view kFileName = "gameservices.sqlite3";

    struct Account {
        std::string displayName;
        std::int64_t firstSignIn = 0;
    };
    struct AchievementState {
        std::string id;
        double progress = 0;                     // percent
        std::optional<std::int64_t> unlockedAt;  // set by the first report of 100
        int unlockReports = 0;                   // reports of 100 received, repeats included
    };
    struct Score {
        std::int64_t value = 0;
        std::int64_t at = 0;
    };
    struct Board {
        std::string id;
        std::optional<Score> best;   // the highest value, the earliest time it was reached
        std::vector<Score> history;  // every score posted, oldest first
    };

    // An empty path keeps the books in memory (runs that must leave no files).
    // A file that cannot be opened or read is logged and the books are kept in
    // memory for the run.
    static std::unique_ptr<GameServicesBook> Open(const std::filesystem::path& file);
    // Read-only look at a data folder's books; null when it has none.
    static std::unique_ptr<GameServicesBook> OpenExisting(const std::filesystem::path& file);
    ~GameServicesBook();
    GameServicesBook(const GameServicesBook&) = delete;
    GameServicesBook& operator=(const GameServicesBook&) = delete;

    std::optional<Account> account() const;
    void SignIn(std::string_view displayName, std::int64_t now);

    void RecordProgress(std::string_view achievementId, double progress, std::int64_t now);
    void RecordScore(std::string_view leaderboardId, std::int64_t value, std::int64_t now);

    std::optional<AchievementState> Achievement(std::string_view id) const;
    Board Leaderboard(std::string_view id) const;

private:
    explicit GameServicesBook(sqlite3* db) : db_(db) {}
    static sqlite3* OpenFile(const std::filesystem::path& file, int flags);
    bool CreateTables();

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace platform
