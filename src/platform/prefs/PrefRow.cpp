#include "platform/prefs/PrefRow.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>

std::string_view PrefRow::Text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))};
}

bool PrefRow::Read(sqlite3_stmt* s, int typeColumn, PrefValue& out) {
    const std::string_view type = Text(s, typeColumn);
    const int column = typeColumn + 1;
    const int storage = sqlite3_column_type(s, column);
    if (type == kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        out = static_cast<float>(sqlite3_column_double(s, column));
        return true;
    }
    if (type == kFloat && storage == SQLITE_NULL) {
        out = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a bound NaN as NULL
        return true;
    }
    if (type == kString && storage == SQLITE_TEXT) {
        out = std::string(Text(s, column));
        return true;
    }
    return false;
}
