// One parameter of an analytics event: a name with a string, integer or
// double value. The type travels with the event.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

}  // namespace platform
