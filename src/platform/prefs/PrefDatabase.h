// The SQLite file behind the preference store: one table
//   prefs(key TEXT PRIMARY KEY, type TEXT 'int'|'float'|'string', value)
// in WAL mode, read whole at start and then only written to. Every statement
// is prepared once with placeholders; keys and values only ever travel as
// bound parameters. Not thread-safe: PrefStore's owner serialises access.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

class PrefDatabase {
public:
    using Row = std::pair<std::string, PrefValue>;

    // Opens or creates the file and reads every stored row into `rows`. A
    // damaged file is moved aside as <file>.corrupt (its WAL as
    // <file>.corrupt-wal) and a fresh one is started. Null, after logging,
    // when no usable file can be had.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file, std::vector<Row>& rows);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // One write transaction: Begin, any number of Put/Remove/RemoveAll, Commit.
    // After a failed step call Rollback; nothing of the transaction is kept.
    bool Begin();
    bool Put(std::string_view key, const PrefValue& value);
    bool Remove(std::string_view key);
    bool RemoveAll();
    bool Commit();
    void Rollback();
    std::string LastError() const;

private:
    enum class Outcome { Ok, Damaged, Failed };
    explicit PrefDatabase(sqlite3* db) : db_(db) {}
    static Outcome TryOpen(const std::filesystem::path& file, std::unique_ptr<PrefDatabase>& out,
                           std::vector<Row>& rows, std::string& error);
    static bool MoveAside(const std::filesystem::path& file);
    Outcome Prepare();
    Outcome ReadAll(std::vector<Row>& rows);
    bool Run(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    std::string failure_;  // why opening failed, when SQLite's own message would not say
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};
