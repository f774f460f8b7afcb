#include "platform/ui/Image.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace platform {

void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : math::Clamp01(f); }

}  // namespace platform
