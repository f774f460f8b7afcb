#include "framework/fire/AnalyticsSettings.h"

using namespace platform;

namespace Halvorn::Fire {

std::span<const SettingsField> AnalyticsSettings::Fields() const {
    using S = AnalyticsSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::device>("device"),
        SettingsField::Of<&S::scene>("scene"),
        SettingsField::Of<&S::autoLogScene>("autoLogScene"),
        SettingsField::Of<&S::autoLogSceneEventHookType>("autoLogSceneEventHookType"),
        SettingsField::Of<&S::autoLogSceneEventCustomStart>("autoLogSceneEventCustomStart"),
        SettingsField::Of<&S::autoLogSceneEventCustomEnd>("autoLogSceneEventCustomEnd"),
        SettingsField::Of<&S::autoLogSceneEventCustomParams>("autoLogSceneEventCustomParams"),
        SettingsField::Of<&S::autoLogSceneBlackList>("autoLogSceneBlackList"),
        SettingsField::Of<&S::autoLogScenePrefix>("autoLogScenePrefix"),
        SettingsField::Of<&S::autoLogSceneParametersEventName>("autoLogSceneParametersEventName"),
        SettingsField::Of<&S::autoLogSceneParametersParameterName>("autoLogSceneParametersParameterName"),
    };
    return fields;
}

}  // namespace Halvorn::Fire
