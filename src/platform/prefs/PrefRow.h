// One stored preference row as SQLite hands it over: the typed value behind a
// (type, value) pair of columns, and text columns as views.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/prefs/PrefValue.h"

struct sqlite3_stmt;

namespace platform {

class PrefRow {
public:
    static constexpr std::string_view kInt = "int";
    static constexpr std::string_view kFloat = "float";
    static constexpr std::string_view kString = "string";

    // A value column as stored: its SQLite storage class and the matching field.
    struct Column {
        int storage = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
        std::int64_t integer = 0;
        double real = 0.0;
        std::string_view text;
    };

    // The value in column typeColumn + 1, typed by the name in typeColumn.
    // False for rows this build cannot read (a type it does not know, an int
    // past 32 bits), which are skipped rather than guessed at.
    static bool Read(sqlite3_stmt* s, int typeColumn, PrefValue& out);
    // The same rule for a row read straight off a page of the file.
    static bool Typed(std::string_view type, const Column& value, PrefValue& out);
    static std::string_view Text(sqlite3_stmt* s, int column);
};

}  // namespace platform
