// The game's one entry point to advertising. The component sits on one object
// of the first scene and survives every scene load; on its first frame it
// hands the player's privacy choice and the fixed regulatory flags to the
// mediation SDK, initialises the SDK for interstitials, rewarded videos and
// banners, and starts the three units. The game then uses the static
// operations below, which do nothing (or answer false) until then.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace Halvorn::Core {
class GameConfig;
}

namespace Halvorn::Ads {

class Advertising : public platform::Component {
public:
    using Callback = platform::Delegate<>;
    using FailCallback = platform::Delegate<const std::string&, std::int32_t>;
    using StatusCallback = platform::Delegate<bool>;

    static constexpr const char* kDuplicateMessage =
        "[Ads] Advertising spawned more than once, destroying duplicate\n"
        "[Ads] Please make sure to only have one Advertising script, preferably in the Entry/Setup/Splash "
        "scene on its own object";

    static inline bool instanced = false;
    static inline Core::GameConfig* settings = nullptr;
    static inline bool initialized = false;
    static inline platform::CallbackList<> OnInitialized;

    static bool IsInitialized() { return initialized; }

    // Minimum seconds between two shows of a kind, for the timed readiness
    // test. In memory only: a restart goes back to the configuration's values.
    static std::int32_t TimeLimitInterstitial();
    static void SetTimeLimitInterstitial(std::int32_t seconds);
    static std::int32_t TimeLimitRewardedVideo();
    static void SetTimeLimitRewardedVideo(std::int32_t seconds);

    static void ShowBanner();
    static void HideBanner();

    static bool IsInterstitialReady(bool ignoreTime);
    static void ShowInterstitial();
    static void AddInterstitialShowCallback(const Callback& cb);
    static void RemoveInterstitialShowCallback(const Callback& cb);
    static void AddInterstitialClosedCallback(const Callback& cb);
    static void RemoveInterstitialClosedCallback(const Callback& cb);
    static void AddInterstitialFailedCallback(const FailCallback& cb);
    static void RemoveInterstitialFailedCallback(const FailCallback& cb);

    static bool IsRewardedVideoReady(bool ignoreTime);
    static void ShowRewardedVideo();
    static void AddVideoShowCallback(const Callback& cb);
    static void RemoveVideoShowCallback(const Callback& cb);
    static void AddVideoClosedCallback(const Callback& cb);
    static void RemoveVideoClosedCallback(const Callback& cb);
    static void AddVideoRewardCallback(const StatusCallback& cb);
    static void RemoveVideoRewardCallback(const StatusCallback& cb);
    static void AddVideoAvailableCallback(const StatusCallback& cb);
    static void RemoveVideoAvailableCallback(const StatusCallback& cb);

    // The facade and its units are process-wide; tests start from scratch.
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Initialise();
    bool duplicate_ = false;
};

}  // namespace Halvorn::Ads
