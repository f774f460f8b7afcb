// Numbers out of JSON we did not write, read without undefined behaviour:
// nlohmann's get<int>() of 1e30 or of 2^64 converts out of range. Each reader
// gives the value only when it is of the asked kind and inside the bounds.
#pragma once
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

class JsonNumber {
public:
    static std::optional<std::int64_t> Whole(const nlohmann::json& j, std::int64_t lowest,
                                             std::int64_t highest) {
        if (!j.is_number_integer()) return std::nullopt;
        // Numbers past 2^63 arrive unsigned and cannot be read as signed ones.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        const std::int64_t v = j.get<std::int64_t>();
        if (v < lowest || v > highest) return std::nullopt;
        return v;
    }

    static std::optional<double> Finite(const nlohmann::json& j, double lowest, double highest) {
        if (!j.is_number()) return std::nullopt;
        const double v = j.get<double>();
        if (!std::isfinite(v) || v < lowest || v > highest) return std::nullopt;
        return v;
    }
};

}  // namespace platform
