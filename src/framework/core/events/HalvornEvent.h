// The framework's own events. The numbers are fixed: saved logs, analytics
// dashboards and older builds all speak them, so a value is never reused or
// renumbered (23 was retired long ago and stays empty).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvorn::Core::Events {

enum class HalvornEvent : std::int32_t {
    OnAdvertisingInitialized = 0,
    OnAdvertisingBannerLoaded = 1,
    OnAdvertisingBannerLoadFailed = 2,
    OnAdvertisingBannerShow = 3,
    OnAdvertisingBannerHide = 4,
    OnAdvertisingInterstitialLoaded = 5,
    OnAdvertisingInterstitialLoadFailed = 6,
    OnAdvertisingInterstitialReady = 7,
    OnAdvertisingInterstitialShow = 8,
    OnAdvertisingInterstitialShowSucceeded = 9,
    OnAdvertisingInterstitialShowFailed = 10,
    OnAdvertisingInterstitialClicked = 11,
    OnAdvertisingInterstitialOpened = 12,
    OnAdvertisingInterstitialClosed = 13,
    OnAdvertisingRewardedVideoAvailabilityChanged = 14,
    OnAdvertisingRewardedVideoStarted = 15,
    OnAdvertisingRewardedVideoEnded = 16,
    OnAdvertisingRewardedVideoRewarded = 17,
    OnAdvertisingRewardedVideoShow = 18,
    OnAdvertisingRewardedVideoShowFailed = 19,
    OnAdvertisingRewardedVideoOpened = 20,
    OnAdvertisingRewardedVideoClicked = 21,
    OnAdvertisingRewardedVideoClosed = 22,
    OnFirebasePreInit = 24,
    OnFirebasePostInit = 25,
    OnRemoteConfigFechComplete = 26,  // "Fech": the name listeners were written against
    OnAnalyticsInitialized = 27,
    OnTutorialStart = 28,
    OnTutorialComplete = 29,
    OnEarnVirtualCurrency = 30,
    OnSpendVirtualCurrency = 31,
    OnLevelStart = 32,
    OnLevelEnd = 33,
    OnLevelUp = 34,
    OnGPGFirstLoginSuccess = 35,
    OnGPGLoginStatusChange = 36,
    OnGPGAchievementUnlock = 37,
    OnGPGAchievementUpdate = 38,
    OnGPGLeaderboardUpdate = 39,
    OnVRStart = 40,
    OnVRStop = 41,
    OnSceneChanged = 42,
    OnAppPause = 43,
};

// The identifier text of a value ("OnAppPause"); that text is the event's name
// on the bus. A number with no identifier reads as its decimal digits.
std::string ToString(HalvornEvent value);
// Empty for a number with no identifier; never allocates.
std::string_view IdentifierOf(HalvornEvent value);

}  // namespace Halvorn::Core::Events
