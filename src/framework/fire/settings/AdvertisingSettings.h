// Where interstitials show and how large the rewarded multipliers are. Several
// members are carried for the ad rules of later builds and read by nothing yet;
// they stay so that remote values written for those builds round-trip.
#pragma once
#include <cstdint>

#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Settings {

class AdvertisingSettings : public RemoteSettings<AdvertisingSettings> {
public:
    std::int32_t interstitial_every_x_games = 1;
    bool interstitial_on_complete = true;
    bool interstitial_on_failed = true;
    bool interstitial_on_loading = false;
    bool banner_enabled = true;
    std::int32_t banner_request_retry_time = 120;         // seconds
    std::int32_t interstitial_request_retry_time = 120;   // seconds
    std::int32_t rewardedvideo_request_retry_time = 120;  // seconds
    std::int32_t delay_button_on_gameover = 0;  // seconds the game-over buttons wait while a video is ready
    std::int32_t game_reward_multipler = 3;     // offered after a match
    std::int32_t daily_reward_multipler = 2;    // offered for a daily reward

    std::string_view ClassName() const override { return "AdvertisingSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Settings
