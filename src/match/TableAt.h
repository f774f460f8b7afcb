// Reading the match's score tables by level. The tables are content: a level
// past the end reads the last entry rather than memory past the table, and an
// empty table reads 0.
#pragma once
#include <vector>

template <typename T>
T TableAt(const std::vector<T>& table, int index) {
    if (table.empty()) return T{};
    if (index < 0) return table.front();
    const auto i = static_cast<std::size_t>(index);
    return i < table.size() ? table[i] : table.back();
}
