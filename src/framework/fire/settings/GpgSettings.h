// Game-services switches. Nothing reads them yet; they are carried so that
// remote values for them are kept.
#pragma once
#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Settings {

class GpgSettings : public RemoteSettings<GpgSettings> {
public:
    bool gpg_silent_auth_on = false;
    bool gpg_leaderboard_icon_on = false;
    bool gpg_achievements_icon_on = false;
    bool gpg_enabled = false;

    std::string_view ClassName() const override { return "GpgSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Settings
