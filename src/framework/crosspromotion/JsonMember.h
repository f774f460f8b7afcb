// Reading one member of a catalogue or media record: an absent member keeps
// the field, null clears it, and a member of the wrong type (or a number that
// does not fit) throws, so the whole document is refused as a parse error
// rather than half-read. The documents come from the network.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Halvorn::Core::CrossPromotion {

using Json = nlohmann::json;

inline void RequireObject(const Json& j, const char* what) {
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " must be a JSON object");
}

template <typename T>
void ReadMember(const Json& j, const char* name, T& field) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_null()) {
        field = T{};
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::runtime_error(std::string(name) + " must be true or false");
        field = it->template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number()) throw std::runtime_error(std::string(name) + " must be a number");
        const double v = it->template get<double>();
        if (!std::isfinite(v) || v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v > static_cast<double>(std::numeric_limits<T>::max()))
            throw std::runtime_error(std::string(name) + " is out of range");
        field = it->is_number_float() ? static_cast<T>(std::trunc(v)) : it->template get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!it->is_number()) throw std::runtime_error(std::string(name) + " must be a number");
        const double v = it->template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max())
            throw std::runtime_error(std::string(name) + " is out of range");
        field = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::runtime_error(std::string(name) + " must be a string");
        field = it->template get<std::string>();
    } else {
        if (!it->is_array()) throw std::runtime_error(std::string(name) + " must be an array");
        field = it->template get<T>();
    }
}

}  // namespace Halvorn::Core::CrossPromotion
