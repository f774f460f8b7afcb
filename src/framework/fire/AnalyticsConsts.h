// Names the framework's analytics send under.
#pragma once
#include <string_view>

namespace Halvorn::Fire::AnalyticsConsts::UserProperties {
inline constexpr std::string_view CustomFirstOpenTime = "custom_first_open_time";
}  // namespace Halvorn::Fire::AnalyticsConsts::UserProperties
