#include "framework/fire/settings/GpgSettings.h"

using namespace platform;

namespace Halvorn::Fire::Settings {

std::span<const SettingsField> GpgSettings::Fields() const {
    using S = GpgSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::gpg_silent_auth_on>("gpg_silent_auth_on"),
        SettingsField::Of<&S::gpg_leaderboard_icon_on>("gpg_leaderboard_icon_on"),
        SettingsField::Of<&S::gpg_achievements_icon_on>("gpg_achievements_icon_on"),
        SettingsField::Of<&S::gpg_enabled>("gpg_enabled"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::Settings
