// The interstitial unit: loads full-screen ads through the mediation SDK,
// decides whether one may be shown now, and turns the SDK's answers into the
// unit's callback lists and bus events on the main thread.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"

namespace platform {
struct AdError;
}  // namespace platform

namespace Halvorn::Ads {

class AdInterstitial {
public:
    using Callback = platform::Delegate<>;
    using FailCallback = platform::Delegate<const std::string&, std::int32_t>;

    static constexpr const char* kNotReadyMessage = "not_ready";
    static constexpr std::int32_t kNotReadyCode = 509;

    static inline float lastShowTime = 0;  // game clock; 0: none shown in this process
    static inline platform::CallbackList<> OnShow;
    static inline platform::CallbackList<> OnClosed;
    static inline platform::CallbackList<> OnClicked;
    static inline platform::CallbackList<> OnShowSuccess;
    static inline platform::CallbackList<const std::string&, std::int32_t> OnShowFailed;
    static inline platform::CallbackList<const std::string&, std::int32_t> OnLoadFailed;

    static void Init();
    static void BindEvents();
    static void LoadInterstitial();
    static bool isReady(bool ignoreTime);
    static void ShowInterstitial();

    static void AddInterstitialShowCallback(const Callback& cb) { OnShow.Add(cb); }
    static void RemoveInterstitialShowCallback(const Callback& cb) { OnShow.Remove(cb); }
    static void AddInterstitialClosedCallback(const Callback& cb) { OnClosed.Add(cb); }
    static void RemoveInterstitialClosedCallback(const Callback& cb) { OnClosed.Remove(cb); }
    static void AddInterstitialShowFailedCallback(const FailCallback& cb) { OnShowFailed.Add(cb); }
    static void RemoveInterstitialShowFailedCallback(const FailCallback& cb) { OnShowFailed.Remove(cb); }

    static void ResetForTests();

private:
    static void Ready();
    static void LoadFailed(const platform::AdError& error);
    static void ShowSucceeded();
    static void ShowFailed(const platform::AdError& error);
    static void Clicked();
    static void Opened();
    static void Closed();
};

}  // namespace Halvorn::Ads
