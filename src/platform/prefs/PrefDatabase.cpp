#include "platform/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <limits>

#include "platform/system/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))};
}

bool BindText(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

// One stored row as a value; false for rows this build cannot read (a type it
// does not know, an int past 32 bits), which are skipped rather than guessed at.
bool ReadValue(sqlite3_stmt* s, std::string_view type, PrefValue& out) {
    const int storage = sqlite3_column_type(s, 2);
    if (type == kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        out = static_cast<float>(sqlite3_column_double(s, 2));
        return true;
    }
    if (type == kFloat && storage == SQLITE_NULL) {
        out = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a bound NaN as NULL
        return true;
    }
    if (type == kString && storage == SQLITE_TEXT) {
        out = std::string(ColumnText(s, 2));
        return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const fs::path& file, std::vector<Row>& rows) {
    std::unique_ptr<PrefDatabase> db;
    std::string error;
    Outcome outcome = TryOpen(file, db, rows, error);
    if (outcome == Outcome::Damaged) {
        Log::Error("Prefs: {} is damaged ({}); moving it aside as {}.corrupt and starting empty", file.string(),
                   error, file.filename().string());
        rows.clear();
        if (MoveAside(file)) {
            outcome = TryOpen(file, db, rows, error);
        } else {
            error = "could not move the damaged file aside";
        }
    }
    if (outcome != Outcome::Ok) {
        Log::Error("Prefs: cannot open {} ({}); preferences stay in memory for this run", file.string(), error);
        rows.clear();
        return nullptr;
    }
    return db;
}

PrefDatabase::Outcome PrefDatabase::TryOpen(const fs::path& file, std::unique_ptr<PrefDatabase>& out,
                                            std::vector<Row>& rows, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefDatabase> db(new PrefDatabase(raw));  // closes `raw` on every path out
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
    }
    sqlite3_busy_timeout(raw, 2000);
    const Outcome outcome = db->Prepare();
    if (outcome == Outcome::Ok) {
        const Outcome read = db->ReadAll(rows);
        if (read != Outcome::Ok) {
            error = db->LastError();
            return read;
        }
        out = std::move(db);
        return Outcome::Ok;
    }
    error = db->LastError();
    return outcome;
}

PrefDatabase::Outcome PrefDatabase::Prepare() {
    // Constant statements only. NORMAL sync is the WAL setting that still keeps
    // every committed transaction when the process is killed.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";
    int rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;

    // A file can open and still be damaged in pages we would only meet while
    // writing; the check is cheap on a file this small.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    const bool healthy = rc == SQLITE_ROW && ColumnText(check, 0) == "ok";
    if (!healthy) {
        // The check's report can run to many lines; its first one says enough for the log.
        const std::string_view report = rc == SQLITE_ROW ? ColumnText(check, 0) : sqlite3_errmsg(db_);
        failure_ = std::string(report.substr(0, report.find('\n')));
    }
    sqlite3_finalize(check);
    if (!healthy) return (rc == SQLITE_ROW || IsDamage(rc)) ? Outcome::Damaged : Outcome::Failed;

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&put_,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll_, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        rc = sqlite3_prepare_v2(db_, sql, -1, slot, nullptr);
        if (rc != SQLITE_OK) return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
    }
    return Outcome::Ok;
}

PrefDatabase::Outcome PrefDatabase::ReadAll(std::vector<Row>& rows) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    if (rc == SQLITE_OK) rc = sqlite3_step(select);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(select)) {
        PrefValue value;
        if (ReadValue(select, ColumnText(select, 1), value)) {
            rows.emplace_back(std::string(ColumnText(select, 0)), std::move(value));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
    if (skipped > 0) Log::Warning("Prefs: skipped {} stored entries of an unknown type or range", skipped);
    return Outcome::Ok;
}

bool PrefDatabase::MoveAside(const fs::path& file) {
    // The WAL goes with its file: left behind, SQLite would replay the damaged
    // history into the fresh database. The shared-memory index is rebuilt anyway.
    std::error_code ec;
    fs::path corrupt = file;
    corrupt += ".corrupt";
    fs::rename(file, corrupt, ec);
    if (ec) return false;
    fs::path wal = file, corruptWal = corrupt, shm = file;
    wal += "-wal";
    corruptWal += "-wal";
    shm += "-shm";
    if (fs::exists(wal, ec)) fs::rename(wal, corruptWal, ec);
    if (ec) fs::remove(wal, ec);
    fs::remove(shm, ec);
    return !fs::exists(wal, ec);
}

PrefDatabase::~PrefDatabase() {
    for (sqlite3_stmt* s : {begin_, commit_, rollback_, put_, remove_, removeAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool PrefDatabase::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool PrefDatabase::Begin() { return Run(begin_); }
bool PrefDatabase::Commit() { return Run(commit_); }
bool PrefDatabase::RemoveAll() { return Run(removeAll_); }

void PrefDatabase::Rollback() {
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
}

bool PrefDatabase::Remove(std::string_view key) { return BindText(remove_, 1, key) && Run(remove_); }

bool PrefDatabase::Put(std::string_view key, const PrefValue& value) {
    bool bound = BindText(put_, 1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        bound = bound && BindText(put_, 2, kInt) && sqlite3_bind_int(put_, 3, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
        bound = bound && BindText(put_, 2, kFloat) && sqlite3_bind_double(put_, 3, *f) == SQLITE_OK;
    } else {
        bound = bound && BindText(put_, 2, kString) && BindText(put_, 3, std::get<std::string>(value));
    }
    if (!bound) {
        sqlite3_reset(put_);
        sqlite3_clear_bindings(put_);
        return false;
    }
    return Run(put_);
}

std::string PrefDatabase::LastError() const {
    if (!failure_.empty()) return failure_;
    return db_ ? sqlite3_errmsg(db_) : "not open";
}
