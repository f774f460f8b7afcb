#include "framework/ads/BannerCanvasScale.h"

#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

namespace Halvorn::Ads {

void BannerCanvasScale::OnEnable() {
    CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    scaleFactor = static_cast<float>(Screen::height()) / kReferenceHeight;
    scaler->scaleFactor = scaleFactor;
}

}  // namespace Halvorn::Ads
