/*
 * Gathers what a damaged preference database still yields, through an open connection and with
 * SELECTs alone. An upward table scan fills a map by key; if it fails to finish, a downward scan
 * and the raw pages add to that map. The key index then serves as the list of names that ought to
 * exist: missing ones are looked up singly, and those still missing are reported as lost. Summary
 * words the result as a message.
 */
#include "platform/prefs/PrefSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/prefs/PrefPages.h"
#include "platform/prefs/PrefRow.h"

namespace platform {

namespace {
// Owns one prepared statement. A failed prepare leaves s null, which the bool test reports, and
// finalizing null does nothing.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s != nullptr; }
};

struct Collector {
    std::unordered_map<std::string, PrefValue> byKey;

    // Reads rows (rowid, key, type, value) until the statement ends or fails;
    // true when it ended cleanly.
    bool Drain(sqlite3_stmt* s, std::int64_t& lastRowid) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            lastRowid = sqlite3_column_int64(s, 0);
            Take(s, 1);
        }
        return rc == SQLITE_DONE;
    }

    // Expects key, type and value side by side from firstColumn: 1 when a rowid leads the row, 0
    // for the lookup by key.
    void Take(sqlite3_stmt* s, int firstColumn) {
        PrefValue value;
        if (sqlite3_column_type(s, firstColumn) != SQLITE_TEXT) return;
        if (!PrefRow::Read(s, firstColumn + 1, value)) return;
        // The key is copied because its view ends with the next step; a row met by both scans
        // keeps a single entry.
        byKey.insert_or_assign(std::string(PrefRow::Text(s, firstColumn)), std::move(value));
    }
};

// Selects the key alone, so the index answers without touching the table's pages. If the upward
// pass yields a, b and fails, and the downward one yields z, y and fails, the set holds a, b, y, z
// and complete is false.
std::vector<std::string> IndexKeys(sqlite3* db, bool& complete) {
    std::set<std::string> keys;
    complete = true;
    for (const char* sql : {"SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key",
                            "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key DESC"}) {
        Statement s(db, sql);
        if (!s) {
            complete = false;
            break;
        }
        int rc;
        while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) keys.emplace(PrefRow::Text(s.s, 0));
        if (rc == SQLITE_DONE) break;  // the whole index read in one pass
        complete = false;              // both ends read; what lies between is unknown
    }
    return {keys.begin(), keys.end()};
}
}  // namespace

PrefSalvage PrefSalvage::From(sqlite3* db) {
    Collector c;
    std::int64_t lastRowid = 0;
    bool whole = false;
    {
        Statement up(db, "SELECT rowid, key, type, value FROM prefs ORDER BY rowid");
        if (up) whole = c.Drain(up.s, lastRowid);
    }
    if (!whole) {
        Statement down(db, "SELECT rowid, key, type, value FROM prefs ORDER BY rowid DESC");
        // Coming from the other end reaches rows that lie beyond the point where the upward scan
        // stopped.
        if (down) c.Drain(down.s, lastRowid);
        // What the table's own pages lead to comes first; the leaves read
        // straight off the file add what a damaged root or interior page hid.
        if (const char* file = sqlite3_db_filename(db, "main"); file && *file)
            for (auto& [key, value] : PrefPages::Read(file))
                c.byKey.try_emplace(std::move(key), std::move(value));
    }

    PrefSalvage out;
    const std::vector<std::string> known = IndexKeys(db, out.indexReadable);
    {
        // A row the table scans missed can still be reached through its key
        // when the damage is on a page of the scans' path only.
        Statement byKey(db, "SELECT key, type, value FROM prefs WHERE key = ?1");
        for (const std::string& key : known) {
            if (c.byKey.count(key) || !byKey) continue;
            sqlite3_bind_text(byKey.s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(byKey.s) == SQLITE_ROW) c.Take(byKey.s, 0);
            // A statement still standing on a row refuses new bindings, so reset it before the
            // next key.
            sqlite3_reset(byKey.s);
        }
    }
    // Rows that were reached but refused by PrefRow count as lost too, since their keys are in the
    // index.
    for (const std::string& key : known)
        if (!c.byKey.count(key)) out.lost.push_back(key);
    out.rows.reserve(c.byKey.size());
    for (auto& [key, value] : c.byKey) out.rows.emplace_back(key, std::move(value));
    // The map has no fixed order; sorting by key makes the result repeatable.
    std::sort(out.rows.begin(), out.rows.end(), [](const Row& a, const Row& b) { return a.first < b.first; });
    return out;
}

std::string PrefSalvage::Summary() const {
    std::string s = std::to_string(rows.size()) +
                    (rows.size() == 1 ? " saved value was" : " saved values were") + " recovered";
    const auto points =
        std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.first == "points"; });
    if (points != rows.end())
        if (const auto* p = std::get_if<std::int32_t>(&points->second))
            s += " (your points: " + std::to_string(*p) + ")";
    if (!lost.empty()) {
        s += "; " + std::to_string(lost.size()) + " could not be read and are lost:";
        constexpr std::size_t kNamed = 12;
        // Names at most twelve keys: with 14 lost, twelve are listed, followed by "and 2 more".
        for (std::size_t i = 0; i < lost.size() && i < kNamed; ++i) s += (i ? ", " : " ") + lost[i];
        if (lost.size() > kNamed) s += " and " + std::to_string(lost.size() - kNamed) + " more";
    }
    // Without a complete index the lost list may be short, so the message says so even when that
    // list is empty.
    if (!indexReadable) s += lost.empty() ? "; some values may be lost" : "; others may be lost too";
    return s;
}

}  // namespace platform
