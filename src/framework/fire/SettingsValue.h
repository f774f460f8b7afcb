// How one field of a settings asset reads from and writes to JSON. The same
// rules serve every settings class, so remote values, asset files and
// GetJson() all agree on them.
//
// Reading never throws and never half-writes: a value of the wrong JSON type,
// or one that does not fit the field, leaves the field as it was and answers
// false. The accepted forms are:
//   int32    an integer in range; a float is cut towards zero (7.9 -> 7,
//            -7.9 -> -7) as a cast would, when the result is in range, so a
//            config console that writes every number as 60.0 still sets ints
//   float    any number inside the float range
//   double   any number
//   bool     true / false only (0 and 1 are numbers, not switches)
//   string   a JSON string only
//   strings  an array whose elements are all strings
//   enum     as its int32 value; any int32 is kept, so values added by a later
//            build survive a round trip through an older one
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Halvorn::Fire {

using SettingsJson = nlohmann::ordered_json;

bool ReadSettingsValue(const SettingsJson& value, std::int32_t& field);
bool ReadSettingsValue(const SettingsJson& value, float& field);
bool ReadSettingsValue(const SettingsJson& value, double& field);
bool ReadSettingsValue(const SettingsJson& value, bool& field);
bool ReadSettingsValue(const SettingsJson& value, std::string& field);
bool ReadSettingsValue(const SettingsJson& value, std::vector<std::string>& field);

void WriteSettingsValue(SettingsJson& out, std::int32_t field);
void WriteSettingsValue(SettingsJson& out, float field);
void WriteSettingsValue(SettingsJson& out, double field);
void WriteSettingsValue(SettingsJson& out, bool field);
void WriteSettingsValue(SettingsJson& out, const std::string& field);
void WriteSettingsValue(SettingsJson& out, const std::vector<std::string>& field);

template <typename E>
requires std::is_enum_v<E>
bool ReadSettingsValue(const SettingsJson& value, E& field) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>,
                  "settings enumerations are stored as 32-bit integers");
    std::int32_t raw = 0;
    if (!ReadSettingsValue(value, raw)) return false;
    field = static_cast<E>(raw);
    return true;
}

template <typename E>
requires std::is_enum_v<E>
void WriteSettingsValue(SettingsJson& out, E field) {
    WriteSettingsValue(out, static_cast<std::int32_t>(field));
}

}  // namespace Halvorn::Fire
