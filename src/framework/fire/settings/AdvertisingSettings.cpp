#include "framework/fire/settings/AdvertisingSettings.h"

using namespace platform;

namespace Halvorn::Fire::Settings {

std::span<const SettingsField> AdvertisingSettings::Fields() const {
    using S = AdvertisingSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::interstitial_every_x_games>("interstitial_every_x_games"),
        SettingsField::Of<&S::interstitial_on_complete>("interstitial_on_complete"),
        SettingsField::Of<&S::interstitial_on_failed>("interstitial_on_failed"),
        SettingsField::Of<&S::interstitial_on_loading>("interstitial_on_loading"),
        SettingsField::Of<&S::banner_enabled>("banner_enabled"),
        SettingsField::Of<&S::banner_request_retry_time>("banner_request_retry_time"),
        SettingsField::Of<&S::interstitial_request_retry_time>("interstitial_request_retry_time"),
        SettingsField::Of<&S::rewardedvideo_request_retry_time>("rewardedvideo_request_retry_time"),
        SettingsField::Of<&S::delay_button_on_gameover>("delay_button_on_gameover"),
        SettingsField::Of<&S::game_reward_multipler>("game_reward_multipler"),
        SettingsField::Of<&S::daily_reward_multipler>("daily_reward_multipler"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::Settings
