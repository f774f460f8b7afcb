/*
 * Stores sign-ins, achievement reports and scores in SQLite and reads them back as plain structs.
 * Open falls back to an in-memory database when the file fails, while OpenExisting gives up with
 * null. The methods that record or look up data take the mutex and then run short-lived
 * Statements, whose failures are logged or read as no row. RecordProgress feeds both the raw
 * report log and the summary per achievement, and Achievement brings the two together again.
 */
#include "platform/sdk/local/gameservices/GameServicesBook.h"

#include <sqlite3.h>

#include <variant>

#include "platform/system/Log.h"

namespace platform {

namespace {
// One prepared statement with bound values, finalised on scope exit.
class Statement {
public:
    using Value = std::variant<std::string_view, std::int64_t, double>;

    // After a failed prepare stmt_ is null and both Row and Run answer false, so callers need no
    // check of their own. SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the
    // text, so the viewed string may go away before the statement runs.
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> values) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Log::Error("game services: cannot prepare a statement: {}", sqlite3_errmsg(db));
            stmt_ = nullptr;
            return;
        }
        int index = 1;
        for (const Value& v : values) {
            if (auto* s = std::get_if<std::string_view>(&v))
                sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            else if (auto* i = std::get_if<std::int64_t>(&v))
                sqlite3_bind_int64(stmt_, index, *i);
            else
                sqlite3_bind_double(stmt_, index, std::get<double>(v));
            ++index;
        }
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // An error ends the rows just as the last row does. The column readers below are valid only
    // after a true from here.
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool Run() {
        if (!stmt_) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_DONE)
            Log::Error("game services: a write failed: {}", sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        return rc == SQLITE_DONE;
    }
    std::string Text(int column) const {
        // SQL NULL comes back as a null pointer, which std::string must not be built from.
        const auto* p = sqlite3_column_text(stmt_, column);
        return p ? reinterpret_cast<const char*>(p) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) const { return sqlite3_column_double(stmt_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// IF NOT EXISTS lets this run at each Open. The check on id limits account to one row, seq records
// the order of arrival, and a null unlocked_at means still locked.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS account(
    id INTEGER PRIMARY KEY CHECK (id = 1), display_name TEXT NOT NULL, first_sign_in INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS achievement_reports(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, achievement TEXT NOT NULL, progress REAL NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS achievements(
    id TEXT PRIMARY KEY, progress REAL NOT NULL, unlocked_at INTEGER);
CREATE TABLE IF NOT EXISTS scores(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, leaderboard TEXT NOT NULL, value INTEGER NOT NULL, at INTEGER NOT NULL);
)";
}  // namespace

sqlite3* GameServicesBook::OpenFile(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    const std::string name = file.empty() ? ":memory:" : file.string();
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // OpenExisting passes no create flag, so its failed look logs nothing here. SQLite usually
        // hands back a handle even on failure; it serves for the message and must still be closed.
        if (flags & SQLITE_OPEN_CREATE)
            Log::Warning("game services: cannot open {}: {}", name, sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 1000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db, 1000);
    return db;
}

std::unique_ptr<GameServicesBook> GameServicesBook::Open(const std::filesystem::path& file) {
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (sqlite3* db = OpenFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
            std::unique_ptr<GameServicesBook> book(new GameServicesBook(db));
            // Write-ahead logging lets another connection, such as one from OpenExisting, read
            // while this one writes. The result is not checked; CreateTables decides whether the
            // file is usable.
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                         nullptr);
            // On failure the book goes out of scope and closes the file before the in-memory one
            // is opened.
            if (book->CreateTables()) return book;
        }
        Log::Warning("game services: the books at {} are unusable; keeping them in memory", file.string());
    }
    std::unique_ptr<GameServicesBook> book(
        new GameServicesBook(OpenFile({}, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)));
    book->CreateTables();
    return book;
}

std::unique_ptr<GameServicesBook> GameServicesBook::OpenExisting(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return nullptr;
    sqlite3* db = OpenFile(file, SQLITE_OPEN_READONLY);
    if (!db) return nullptr;
    std::unique_ptr<GameServicesBook> book(new GameServicesBook(db));
    // A file that is not our books (or a damaged one) reads as no books.
    Statement probe(db, "SELECT count(*) FROM account", {});
    // count(*) yields a row even for an empty table, so no row means that the query could not run.
    // probe is declared after book and so is finalised first, as sqlite3_close needs.
    if (!probe.Row()) return nullptr;
    return book;
}

GameServicesBook::~GameServicesBook() { sqlite3_close(db_); }

// Takes no lock, because Open calls it before the book is handed to anyone.
bool GameServicesBook::CreateTables() {
    char* error = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error("game services: cannot set up the books: {}", error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

std::optional<GameServicesBook::Account> GameServicesBook::account() const {
    // Declared before the statement, so the statement is finalised while the lock is still held.
    // The other readers keep the same order.
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT display_name, first_sign_in FROM account WHERE id = 1", {});
    if (!s.Row()) return std::nullopt;
    return Account{s.Text(0), s.Int(1)};
}

void GameServicesBook::SignIn(std::string_view displayName, std::int64_t now) {
    std::lock_guard lock(mutex_);
    // The first sign-in's time stays; the name follows the latest sign-in.
    Statement(db_,
              "INSERT INTO account(id, display_name, first_sign_in) VALUES (1, ?, ?) "
              "ON CONFLICT(id) DO UPDATE SET display_name = excluded.display_name",
              {displayName, now})
        .Run();
}

// Reports of 40, 100 and 60 at times 10, 20 and 30 leave three log rows and one achievement with
// progress 100, unlocked at 20. A report of 120 is logged as it came but capped at 100 in the
// summary. The numbered parameters let one bound value serve in several places.
void GameServicesBook::RecordProgress(std::string_view achievementId, double progress, std::int64_t now) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO achievement_reports(achievement, progress, at) VALUES (?, ?, ?)",
              {achievementId, progress, now})
        .Run();
    // Progress never goes back, and the unlock time is the first report of 100.
    Statement(db_,
              "INSERT INTO achievements(id, progress, unlocked_at) VALUES (?1, min(?2, 100), "
              "CASE WHEN ?2 >= 100 THEN ?3 END) "
              "ON CONFLICT(id) DO UPDATE SET progress = max(progress, excluded.progress), "
              "unlocked_at = coalesce(unlocked_at, excluded.unlocked_at)",
              {achievementId, progress, now})
        .Run();
}

void GameServicesBook::RecordScore(std::string_view leaderboardId, std::int64_t value, std::int64_t now) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO scores(leaderboard, value, at) VALUES (?, ?, ?)", {leaderboardId, value, now})
        .Run();
}

namespace {
// Achievement appends the WHERE clause and reads the columns by position: 0 id, 1 progress, 2
// unlock time, 3 number of full reports. Changing their order here means changing it there.
constexpr const char* kAchievementQuery =
    "SELECT a.id, a.progress, a.unlocked_at, "
    "(SELECT count(*) FROM achievement_reports r WHERE r.achievement = a.id AND r.progress >= 100) "
    "FROM achievements a ";
}

std::optional<GameServicesBook::AchievementState> GameServicesBook::Achievement(std::string_view id) const {
    std::lock_guard lock(mutex_);
    Statement s(db_, (std::string(kAchievementQuery) + "WHERE a.id = ?").c_str(), {id});
    if (!s.Row()) return std::nullopt;
    AchievementState a{s.Text(0), s.Real(1), std::nullopt, static_cast<int>(s.Int(3))};
    // Reading a null as an integer gives 0, which would pass for an unlock in 1970, so null is
    // tested first.
    if (!s.IsNull(2)) a.unlockedAt = s.Int(2);
    return a;
}

// An id without scores gives a board with no best and an empty history, not an error.
GameServicesBook::Board GameServicesBook::Leaderboard(std::string_view id) const {
    std::lock_guard lock(mutex_);
    Board board{std::string(id), std::nullopt, {}};
    Statement s(db_, "SELECT value, at FROM scores WHERE leaderboard = ? ORDER BY seq", {id});
    while (s.Row()) {
        const Score score{s.Int(0), s.Int(1)};
        board.history.push_back(score);
        // The strict comparison keeps the earlier of two equal scores: after 50, 80, 80 the best
        // is the second entry, with its time.
        if (!board.best || score.value > board.best->value) board.best = score;
    }
    return board;
}

}  // namespace platform
