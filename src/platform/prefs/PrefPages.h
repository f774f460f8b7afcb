// The preference table's rows read straight off the pages of the file, with
// no help from its b-tree: what is left when the pages that lead to the rows
// (the table's root, an interior page) are damaged but the leaves are whole.
// Every page that looks like a table leaf is read, the newest committed copy
// of each page in the WAL first; pages on the free list hold rows deleted
// long ago and are left out.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace platform {

class PrefPages {
public:
    using Row = std::pair<std::string, PrefValue>;

    // Each (key, value) row found, once per key; empty when nothing is readable.
    static std::vector<Row> Read(const std::filesystem::path& file);
    // The same over the bytes of a file and of its WAL (empty when none).
    static std::vector<Row> Read(std::string_view file, std::string_view wal);
};

}  // namespace platform
