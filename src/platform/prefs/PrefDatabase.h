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

namespace platform {

class PrefDatabase {
public:
    using Row = std::pair<std::string, PrefValue>;

    enum class Access {
        ReadWrite,  // the game's own store
        ReadOnly,   // a look from outside: nothing on disk is created, moved or changed
    };

    struct Opened {
        std::unique_ptr<PrefDatabase> db;  // null unless changes can be saved
        bool readOnly = false;             // rows were read, but the file takes no changes
    };

    // Opens or creates the file and reads every stored row into `rows`.
    // A damaged file gives up what can still be read: those rows go into a
    // fresh file, and the damaged one (with its WAL) is kept beside it under
    // a name of its own, <file>.corrupt-<date>-<time>. A file or folder that
    // refuses writing is read as it is (readOnly). With Access::ReadOnly the
    // damaged file is read the same way and left where it is.
    static Opened Open(const std::filesystem::path& file, std::vector<Row>& rows,
                       Access access = Access::ReadWrite);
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
    // Reads the file through a read-only connection; a damaged one is salvaged
    // (`damage` then says what was kept and lost). Ok, with no rows, when
    // there is no file yet.
    static Outcome ReadWithoutWriting(const std::filesystem::path& file, std::vector<Row>& rows,
                                      std::string& error, std::string& damage);
    static bool ReplaceWithSalvage(const std::filesystem::path& file, std::string& error);
    static bool WriteFresh(const std::filesystem::path& file, const std::vector<Row>& rows);
    static bool MoveAside(const std::filesystem::path& file, std::filesystem::path& keptAs);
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

}  // namespace platform
