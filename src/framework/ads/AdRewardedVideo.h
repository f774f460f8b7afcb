// The rewarded-video unit. The SDK loads videos by itself and reports when
// one is available; the unit decides whether one may be shown now, starts the
// show, and brings the SDK's answers to the main thread, where a show always
// ends with one call of the reward list: true after the reward, false after a
// failed show.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"

namespace platform {
struct AdError;
}  // namespace platform

namespace Halvorn::Ads {

class AdRewardedVideo {
public:
    using Callback = platform::Delegate<>;
    using StatusCallback = platform::Delegate<bool>;

    static inline float lastShowTime = 0;  // game clock; 0: none shown in this process
    static inline platform::CallbackList<> OnShow;
    static inline platform::CallbackList<> OnClose;
    static inline platform::CallbackList<bool> videoRewardStatusCallback;
    static inline platform::CallbackList<bool> videoAvailableStatusCallback;
    static inline platform::CallbackList<const std::string&, std::int32_t> OnShowFailed;

    static void Init();
    static void BindEvents();
    static bool isVideoReady(bool ignoreTime);
    static void ShowVideo();

    static void AddVideoShowCallback(const Callback& cb) { OnShow.Add(cb); }
    static void RemoveVideoShowCallback(const Callback& cb) { OnShow.Remove(cb); }
    static void AddVideoClosedCallback(const Callback& cb) { OnClose.Add(cb); }
    static void RemoveVideoClosedCallback(const Callback& cb) { OnClose.Remove(cb); }
    static void AddVideoRewardStatusCallback(const StatusCallback& cb) { videoRewardStatusCallback.Add(cb); }
    static void RemoveVideoRewardStatusCallback(const StatusCallback& cb) {
        videoRewardStatusCallback.Remove(cb);
    }
    static void AddVideoAvailableStatusCallback(const StatusCallback& cb) {
        videoAvailableStatusCallback.Add(cb);
    }
    static void RemoveVideoAvailableStatusCallback(const StatusCallback& cb) {
        videoAvailableStatusCallback.Remove(cb);
    }

    static void ResetForTests();

private:
    static void Opened();
    static void Clicked(const std::string& placement);
    static void Closed();
    static void AvailabilityChanged(bool available);
    static void Started();
    static void Ended();
    static void Rewarded(const std::string& placement);
    static void ShowFailed(const platform::AdError& error);
};

}  // namespace Halvorn::Ads
