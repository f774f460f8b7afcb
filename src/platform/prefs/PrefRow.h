// One stored preference row as SQLite hands it over: the typed value behind a
// (type, value) pair of columns, and text columns as views.
#pragma once
#include <string_view>

#include "platform/prefs/PrefValue.h"

struct sqlite3_stmt;

class PrefRow {
public:
    static constexpr std::string_view kInt = "int";
    static constexpr std::string_view kFloat = "float";
    static constexpr std::string_view kString = "string";

    // The value in column typeColumn + 1, typed by the name in typeColumn.
    // False for rows this build cannot read (a type it does not know, an int
    // past 32 bits), which are skipped rather than guessed at.
    static bool Read(sqlite3_stmt* s, int typeColumn, PrefValue& out);
    static std::string_view Text(sqlite3_stmt* s, int column);
};
