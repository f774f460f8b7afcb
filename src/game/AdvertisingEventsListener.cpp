#include "game/AdvertisingEventsListener.h"

#include "framework/ads/Advertising.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace qendo {

using Halvorn::Ads::Advertising;
using Halvorn::Fire::Settings::AdvertisingSettings;

namespace {
// Before the settings assets are loaded the switches are their defaults.
const AdvertisingSettings& Switches() {
    static const AdvertisingSettings defaults;
    return AdvertisingSettings::instance ? *AdvertisingSettings::instance : defaults;
}
}  // namespace

void AdvertisingEventsListener::OnEnable() {
    GameEventsListener::OnEnable();
    MissionsPlayed = PlayerPrefs::GetInt(kMissionsPlayedKey, 0);
}

void AdvertisingEventsListener::OnDisable() {
    GameEventsListener::OnDisable();
    PlayerPrefs::SetInt(kMissionsPlayedKey, MissionsPlayed);
}

bool AdvertisingEventsListener::CanShowOnMissionLoading() {
    return Advertising::IsInitialized() && Switches().interstitial_on_loading;
}
bool AdvertisingEventsListener::CanShowOnMissionComplete() {
    return Advertising::IsInitialized() && Switches().interstitial_on_complete;
}
bool AdvertisingEventsListener::CanShowOnMissionFailed() {
    return Advertising::IsInitialized() && Switches().interstitial_on_failed;
}

void AdvertisingEventsListener::OnLevelLoading() {
    if (CanShowOnMissionLoading()) Advertising::ShowInterstitial();
}
void AdvertisingEventsListener::OnLevelCompleted() {
    if (CanShowOnMissionComplete()) Advertising::ShowInterstitial();
}
void AdvertisingEventsListener::OnLevelFailed() {
    if (CanShowOnMissionFailed()) Advertising::ShowInterstitial();
}

}  // namespace qendo
