#include "framework/fire/SettingsValue.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Halvorn::Fire {

bool ReadSettingsValue(const SettingsJson& value, std::int32_t& field) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(highest)) return false;
        field = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < lowest || v > highest) return false;
        field = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_float()) {
        // Checked before the cast: a double outside the int range is
        // undefined behaviour to convert, and downloaded text may hold one.
        const double v = std::trunc(value.get<double>());
        if (!(v >= lowest && v <= highest)) return false;
        field = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

bool ReadSettingsValue(const SettingsJson& value, float& field) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    field = static_cast<float>(v);
    return true;
}

bool ReadSettingsValue(const SettingsJson& value, double& field) {
    if (!value.is_number()) return false;
    field = value.get<double>();
    return true;
}

bool ReadSettingsValue(const SettingsJson& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}

bool ReadSettingsValue(const SettingsJson& value, std::string& field) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
    return true;
}

bool ReadSettingsValue(const SettingsJson& value, std::vector<std::string>& field) {
    if (!value.is_array()) return false;
    std::vector<std::string> items;
    items.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_string()) return false;
        items.push_back(item.get<std::string>());
    }
    field = std::move(items);
    return true;
}

void WriteSettingsValue(SettingsJson& out, std::int32_t field) { out = field; }
void WriteSettingsValue(SettingsJson& out, float field) { out = field; }
void WriteSettingsValue(SettingsJson& out, double field) { out = field; }
void WriteSettingsValue(SettingsJson& out, bool field) { out = field; }
void WriteSettingsValue(SettingsJson& out, const std::string& field) { out = field; }
void WriteSettingsValue(SettingsJson& out, const std::vector<std::string>& field) { out = field; }

}  // namespace Halvorn::Fire
