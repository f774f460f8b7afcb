#include "framework/core/events/HalvornEvent.h"

#include <array>

namespace Halvorn::Core::Events {

namespace {
// Indexed by value; the retired 23 is the one empty slot.
constexpr std::array<std::string_view, 44> kNames{
    "OnAdvertisingInitialized",
    "OnAdvertisingBannerLoaded",
    "OnAdvertisingBannerLoadFailed",
    "OnAdvertisingBannerShow",
    "OnAdvertisingBannerHide",
    "OnAdvertisingInterstitialLoaded",
    "OnAdvertisingInterstitialLoadFailed",
    "OnAdvertisingInterstitialReady",
    "OnAdvertisingInterstitialShow",
    "OnAdvertisingInterstitialShowSucceeded",
    "OnAdvertisingInterstitialShowFailed",
    "OnAdvertisingInterstitialClicked",
    "OnAdvertisingInterstitialOpened",
    "OnAdvertisingInterstitialClosed",
    "OnAdvertisingRewardedVideoAvailabilityChanged",
    "OnAdvertisingRewardedVideoStarted",
    "OnAdvertisingRewardedVideoEnded",
    "OnAdvertisingRewardedVideoRewarded",
    "OnAdvertisingRewardedVideoShow",
    "OnAdvertisingRewardedVideoShowFailed",
    "OnAdvertisingRewardedVideoOpened",
    "OnAdvertisingRewardedVideoClicked",
    "OnAdvertisingRewardedVideoClosed",
    "",
    "OnFirebasePreInit",
    "OnFirebasePostInit",
    "OnRemoteConfigFechComplete",
    "OnAnalyticsInitialized",
    "OnTutorialStart",
    "OnTutorialComplete",
    "OnEarnVirtualCurrency",
    "OnSpendVirtualCurrency",
    "OnLevelStart",
    "OnLevelEnd",
    "OnLevelUp",
    "OnGPGFirstLoginSuccess",
    "OnGPGLoginStatusChange",
    "OnGPGAchievementUnlock",
    "OnGPGAchievementUpdate",
    "OnGPGLeaderboardUpdate",
    "OnVRStart",
    "OnVRStop",
    "OnSceneChanged",
    "OnAppPause",
};
}  // namespace

std::string_view IdentifierOf(HalvornEvent value) {
    const auto i = static_cast<std::int32_t>(value);
    if (i < 0 || i >= static_cast<std::int32_t>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(i)];
}

std::string ToString(HalvornEvent value) {
    const std::string_view id = IdentifierOf(value);
    if (!id.empty()) return std::string(id);
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Halvorn::Core::Events
