// Reads what can still be read out of a damaged preference file. SQLite stops
// a scan at the first bad page, so the table is read from both ends, then
// every leaf page of the file is read on its own (PrefPages), and the key
// index (kept on pages of its own) says which keys existed, so the loss can be
// named instead of guessed.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

struct sqlite3;

namespace platform {

class PrefSalvage {
public:
    using Row = std::pair<std::string, PrefValue>;

    std::vector<Row> rows;          // each readable row that passed its type check, once
    std::vector<std::string> lost;  // keys the index names that no readable row holds
    bool indexReadable = false;     // false: there may be losses `lost` does not list

    static PrefSalvage From(sqlite3* db);

    // What was kept and what went, for a player reading the log.
    std::string Summary() const;
};

}  // namespace platform
