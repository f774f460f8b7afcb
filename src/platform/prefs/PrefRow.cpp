#include "platform/prefs/PrefRow.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>

namespace platform {

std::string_view PrefRow::Text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))};
}

bool PrefRow::Read(sqlite3_stmt* s, int typeColumn, PrefValue& out) {
    const int column = typeColumn + 1;
    Column value;
    value.storage = sqlite3_column_type(s, column);
    if (value.storage == SQLITE_INTEGER) value.integer = sqlite3_column_int64(s, column);
    if (value.storage == SQLITE_FLOAT) value.real = sqlite3_column_double(s, column);
    if (value.storage == SQLITE_TEXT) value.text = Text(s, column);
    return Typed(Text(s, typeColumn), value, out);
}

bool PrefRow::Typed(std::string_view type, const Column& value, PrefValue& out) {
    if (type == kInt && value.storage == SQLITE_INTEGER) {
        if (value.integer < std::numeric_limits<std::int32_t>::min() ||
            value.integer > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(value.integer);
        return true;
    }
    if (type == kFloat && (value.storage == SQLITE_FLOAT || value.storage == SQLITE_INTEGER)) {
        const double v = value.storage == SQLITE_FLOAT ? value.real : static_cast<double>(value.integer);
        // The store only ever writes floats; a double past their range is not ours.
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(v);
        return true;
    }
    if (type == kFloat && value.storage == SQLITE_NULL) {
        out = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a bound NaN as NULL
        return true;
    }
    if (type == kString && value.storage == SQLITE_TEXT) {
        out = std::string(value.text);
        return true;
    }
    return false;
}

}  // namespace platform
