// The interstitial unit: loads full-screen ads through the mediation SDK,
// decides whether one may be shown now, and turns the SDK's answers into the
// unit's callback lists and bus events on the main thread.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"

struct AdError;

namespace Halvorn::Ads {

class AdInterstitial {
public:
    using Callback = Delegate<>;
    using FailCallback = Delegate<const std::string&, std::int32_t>;

    static constexpr const char* kNotReadyMessage = "not_ready";
    static constexpr std::int32_t kNotReadyCode = 509;

    static inline float lastShowTime = 0;  // game clock; 0: none shown in this process
    static inline CallbackList<> OnShow;
    static inline CallbackList<> OnClosed;
    static inline CallbackList<> OnClicked;
    static inline CallbackList<> OnShowSuccess;
    static inline CallbackList<const std::string&, std::int32_t> OnShowFailed;
    static inline CallbackList<const std::string&, std::int32_t> OnLoadFailed;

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
    static void LoadFailed(const AdError& error);
    static void ShowSucceeded();
    static void ShowFailed(const AdError& error);
    static void Clicked();
    static void Opened();
    static void Closed();
};

}  // namespace Halvorn::Ads
