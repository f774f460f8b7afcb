// A mediation SDK for tests: answers what the test sets, records every call in
// order, and delivers callbacks from a thread of its own, as a real SDK does.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/ads/AdMediation.h"

class FakeAdSdk : public platform::AdMediation {
public:
    bool interstitialReady = false;
    bool videoAvailable = false;
    std::vector<std::string> calls;

    // Installs a fresh fake as the SDK of the process and returns it.
    static FakeAdSdk& Install();
    // Back to the do-nothing default.
    static void Uninstall();

    // Runs fn on another thread and waits for it.
    static void FromWorker(const std::function<void()>& fn);

    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey, const std::vector<platform::AdUnit>& units) override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override { calls.push_back("load_interstitial"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { calls.push_back("show_interstitial"); }
    bool IsRewardedVideoAvailable() override { return videoAvailable; }
    void ShowRewardedVideo() override { calls.push_back("show_rewarded_video"); }
    void LoadBanner(const platform::AdBannerSize& size, std::int32_t position) override;
    void DisplayBanner() override { calls.push_back("display_banner"); }
    void HideBanner() override { calls.push_back("hide_banner"); }
};
