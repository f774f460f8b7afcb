// Scales the banner's canvas with the screen height, against the 1920-pixel
// layout the banner was drawn for.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class CanvasScaler;
class Image;
}  // namespace platform

namespace Halvorn::Ads {

class BannerCanvasScale : public platform::Component {
public:
    static constexpr float kReferenceHeight = 1920;

    platform::Ref<platform::CanvasScaler> canvasScaler;
    float scaleFactor = 1;
    platform::Ref<platform::Image> bannerImage;

protected:
    void OnEnable() override;
};

}  // namespace Halvorn::Ads
