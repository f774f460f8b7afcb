#include "framework/fire/settings/AnalyticsSettings.h"

using namespace platform;

namespace Halvorn::Fire::Settings {

std::span<const SettingsField> AnalyticsSettings::Fields() const {
    using S = AnalyticsSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::maximum_level_to_analyze>("maximum_level_to_analyze"),
        SettingsField::Of<&S::mission_funnel_step_from>("mission_funnel_step_from"),
        SettingsField::Of<&S::mission_funnel_step_to>("mission_funnel_step_to"),
        SettingsField::Of<&S::analyze_ads>("analyze_ads"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::Settings
