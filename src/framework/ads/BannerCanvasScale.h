// Scales the banner's canvas with the screen height, against the 1920-pixel
// layout the banner was drawn for.
#pragma once
#include "platform/engine/Component.h"

class CanvasScaler;
class Image;

namespace Halvorn::Ads {

class BannerCanvasScale : public Component {
public:
    static constexpr float kReferenceHeight = 1920;

    Ref<CanvasScaler> canvasScaler;
    float scaleFactor = 1;
    Ref<Image> bannerImage;

protected:
    void OnEnable() override;
};

}  // namespace Halvorn::Ads
