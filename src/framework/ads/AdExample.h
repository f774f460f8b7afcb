// How a game uses the advertising facade, on one object: set the time limits,
// show and hide the banner, show an interstitial and a rewarded video when
// they may be shown, and drop its own callbacks once they have been called.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace Halvorn::Ads {

class AdExample : public platform::Component {
public:
    int interstitialsClosed = 0, interstitialsFailed = 0, rewards = 0;

protected:
    void Start() override;

private:
    void InterstitialClosed();
    void InterstitialFailed(const std::string& message, std::int32_t code);
    void VideoReward(bool rewarded);
    void DropInterstitialCallbacks();
};

}  // namespace Halvorn::Ads
