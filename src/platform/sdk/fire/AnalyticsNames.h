// The analytics service's predefined event and parameter names. The game
// passes them through unchanged, so dashboards group them with every other
// title's events.
#pragma once
#include <string_view>

namespace platform {

namespace AnalyticsNames {
// events
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventLevelStart = "level_start";
inline constexpr std::string_view EventLevelEnd = "level_end";
inline constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view EventUnlockAchievement = "unlock_achievement";
inline constexpr std::string_view EventPostScore = "post_score";
// parameters
inline constexpr std::string_view ParameterCharacter = "character";
inline constexpr std::string_view ParameterLevelName = "level_name";
inline constexpr std::string_view ParameterSuccess = "success";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterAchievementId = "achievement_id";
inline constexpr std::string_view ParameterScore = "score";
}  // namespace AnalyticsNames

}  // namespace platform
