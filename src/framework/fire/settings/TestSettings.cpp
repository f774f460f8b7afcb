#include "framework/fire/settings/TestSettings.h"

using namespace platform;

namespace Halvorn::Fire::Settings {

std::span<const SettingsField> TestSettings::Fields() const {
    using S = TestSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::RandomMapOnEachPlay>("RandomMapOnEachPlay"),
        SettingsField::Of<&S::CurrentAiID>("CurrentAiID"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::Settings
