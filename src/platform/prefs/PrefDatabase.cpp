#include "platform/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <ctime>

#include "platform/prefs/PrefRow.h"
#include "platform/prefs/PrefSalvage.h"
#include "platform/system/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool BindText(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    file += std::string(suffix);
    return file;
}

// A file name as an SQLite URI, so that it can carry read-only options.
std::string Uri(const fs::path& file, std::string_view options) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + std::string(options);
}

// <file>.corrupt-20261223-154012, with -2, -3... when that is taken, so a
// second damage never writes over the copy of the first.
fs::path CorruptCopyName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &local);
    std::error_code ec;
    fs::path name = WithSuffix(file, stamp);
    for (int n = 2; fs::exists(name, ec) || fs::exists(WithSuffix(name, "-wal"), ec); ++n)
        name = WithSuffix(file, std::string(stamp) + "-" + std::to_string(n));
    return name;
}

// A store cut back to nothing (a file system that lost its blocks, a careless
// copy): SQLite would take it for a new, empty one and the player would start
// over without a word. A new store has its first commit in the file or in its
// WAL, so a file of no bytes with no WAL beside it was never left that way.
bool WasEmptied(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != 0 || ec) return false;
    const fs::path wal = WithSuffix(file, "-wal");
    return !fs::exists(wal, ec) || fs::file_size(wal, ec) == 0;
}
constexpr std::string_view kEmptied = "the file was empty, so nothing could be recovered";
}  // namespace

PrefDatabase::Opened PrefDatabase::Open(const fs::path& file, std::vector<Row>& rows, Access access) {
    Opened result;
    std::string error, damage;
    if (access == Access::ReadOnly) {
        result.readOnly = ReadWithoutWriting(file, rows, error, damage) == Outcome::Ok;
        if (WasEmptied(file)) damage = kEmptied;
        if (!damage.empty())
            Log::Error("Prefs: the saved progress in {} is damaged; {} (the file is left as it is)",
                       file.string(), damage);
        if (!result.readOnly) {
            Log::Error("Prefs: cannot read {} ({})", file.string(), error);
            rows.clear();
        }
        return result;
    }

    // A salvage that was cut short after setting the damaged file aside.
    const fs::path salvaged = WithSuffix(file, ".salvaged");
    std::error_code ec;
    if (!fs::exists(file, ec) && fs::exists(salvaged, ec)) fs::rename(salvaged, file, ec);

    Outcome outcome = WasEmptied(file) ? Outcome::Damaged : TryOpen(file, result.db, rows, error);
    if (outcome == Outcome::Damaged) {
        rows.clear();
        if (ReplaceWithSalvage(file, error)) outcome = TryOpen(file, result.db, rows, error);
    }
    if (outcome == Outcome::Failed && fs::exists(file, ec)) {
        // The file or its folder refuses writing: play on what it holds, and say
        // plainly that nothing of this run will be kept.
        rows.clear();
        std::string why;
        if (ReadWithoutWriting(file, rows, why, damage) == Outcome::Ok) {
            Log::Warning(
                "Prefs: {} cannot be written ({}); your progress is read from it, but the progress of "
                "this run will not be saved",
                file.string(), error);
            result.readOnly = true;
            return result;
        }
    }
    if (outcome != Outcome::Ok) {
        Log::Error("Prefs: cannot open {} ({}); preferences stay in memory for this run", file.string(),
                   error);
        rows.clear();
        result.db.reset();
    }
    return result;
}

PrefDatabase::Outcome PrefDatabase::ReadWithoutWriting(const fs::path& file, std::vector<Row>& rows,
                                                       std::string& error, std::string& damage) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return Outcome::Ok;  // nothing saved yet
    // Without a WAL beside it the file is read as immutable, which creates
    // nothing next to it. With one (a game may be running, or was killed) the
    // WAL holds committed changes and must be read through its shared-memory
    // index, as a reader among the writer's readers.
    const bool hasWal = fs::exists(WithSuffix(file, "-wal"), ec);
    for (const char* options : {hasWal ? "mode=ro" : "immutable=1"}) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(Uri(file, options).c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<PrefDatabase> db(new PrefDatabase(raw));
        if (rc != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            continue;
        }
        sqlite3_busy_timeout(raw, 2000);
        rows.clear();
        const Outcome read = db->ReadAll(rows);
        if (read == Outcome::Ok) return Outcome::Ok;
        error = db->LastError();
        if (read == Outcome::Damaged || sqlite3_errcode(raw) == SQLITE_NOTADB) {
            PrefSalvage salvage = PrefSalvage::From(raw);
            damage = salvage.Summary();
            rows = std::move(salvage.rows);
            return Outcome::Ok;
        }
        if (error.find("no such table") != std::string::npos) {
            rows.clear();
            return Outcome::Ok;  // created but never written
        }
    }
    return Outcome::Failed;
}

bool PrefDatabase::ReplaceWithSalvage(const fs::path& file, std::string& error) {
    // Everything readable goes into a complete fresh file first; only then is
    // the damaged one set aside, so a kill at any point leaves one of the two
    // under the store's name (or the fresh one beside it, which Open finishes).
    std::vector<Row> rows;
    std::string why, damage;
    if (ReadWithoutWriting(file, rows, why, damage) != Outcome::Ok) rows.clear();
    if (WasEmptied(file)) damage = kEmptied;
    if (damage.empty()) damage = std::to_string(rows.size()) + " saved values were recovered";
    const fs::path fresh = WithSuffix(file, ".salvaged");
    fs::path keptAs;
    std::error_code ec;
    if (!WriteFresh(fresh, rows) || !MoveAside(file, keptAs)) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(fresh, suffix), ec);
        error = "could not set the damaged file aside";
        return false;
    }
    fs::rename(fresh, file, ec);
    if (ec) {
        error = "could not put the recovered file in place: " + ec.message();
        return false;
    }
    Log::Error("Prefs: your saved progress in {} was damaged. {}. The damaged file is kept as {}.",
               file.string(), damage, keptAs.filename().string());
    return true;
}

bool PrefDatabase::WriteFresh(const fs::path& file, const std::vector<Row>& rows) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, suffix), ec);
    std::unique_ptr<PrefDatabase> db;
    std::vector<Row> none;
    std::string error;
    if (TryOpen(file, db, none, error) != Outcome::Ok) return false;
    bool ok = db->Begin();
    for (const auto& [key, value] : rows) ok = ok && db->Put(key, value);
    ok = ok && db->Commit();
    db.reset();  // the last connection folds the WAL into the file
    return ok && !fs::exists(WithSuffix(file, "-wal"), ec);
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
    if (sqlite3_db_readonly(raw, "main") == 1) {
        error = "the file is read-only";
        return Outcome::Failed;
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
    const bool healthy = rc == SQLITE_ROW && PrefRow::Text(check, 0) == "ok";
    if (!healthy) {
        // The check's report can run to many lines; its first one says enough for the log.
        const std::string_view report = rc == SQLITE_ROW ? PrefRow::Text(check, 0) : sqlite3_errmsg(db_);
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
        if (PrefRow::Read(select, 1, value)) {
            rows.emplace_back(std::string(PrefRow::Text(select, 0)), std::move(value));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
    if (skipped > 0) Log::Warning("Prefs: skipped {} stored entries of an unknown type or range", skipped);
    return Outcome::Ok;
}

bool PrefDatabase::MoveAside(const fs::path& file, fs::path& keptAs) {
    // The WAL goes with its file: left behind, SQLite would replay the damaged
    // history into the fresh database. The shared-memory index is rebuilt anyway.
    std::error_code ec;
    keptAs = CorruptCopyName(file);
    const fs::path wal = WithSuffix(file, "-wal");
    if (fs::exists(wal, ec)) {
        fs::rename(wal, WithSuffix(keptAs, "-wal"), ec);
        if (ec) return false;
    }
    fs::rename(file, keptAs, ec);
    if (ec) return false;
    fs::remove(WithSuffix(file, "-shm"), ec);
    return true;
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
        bound = bound && BindText(put_, 2, PrefRow::kInt) && sqlite3_bind_int(put_, 3, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
        bound = bound && BindText(put_, 2, PrefRow::kFloat) && sqlite3_bind_double(put_, 3, *f) == SQLITE_OK;
    } else {
        bound =
            bound && BindText(put_, 2, PrefRow::kString) && BindText(put_, 3, std::get<std::string>(value));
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

}  // namespace platform
