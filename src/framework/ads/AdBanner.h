// The banner unit: loads one banner at initialisation and shows or hides it.
// A show asked for before the banner has loaded happens when it loads.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/sdk/ads/AdBannerSize.h"

namespace platform {
struct AdError;
}  // namespace platform

namespace Halvorn::Ads {

class AdBanner {
public:
    static inline platform::AdBannerSize bannerSize = platform::AdBannerSize::Standard();
    static inline bool isLoaded = false;
    static inline bool showOnLoad = false;
    static inline platform::CallbackList<const std::string&, std::int32_t> OnLoadFailed;

    // bannerPosition: 1 top, 2 bottom.
    static void Init(std::int32_t bannerPosition);
    static void BindEvents();
    static void LoadBanner(std::int32_t bannerPosition);
    static void ShowBanner();
    static void HideBanner();

    static void ResetForTests();

private:
    static void Loaded();
    static void LoadFailed(const platform::AdError& error);
    static inline std::int32_t position_ = 2;  // kept for a retry
};

}  // namespace Halvorn::Ads
