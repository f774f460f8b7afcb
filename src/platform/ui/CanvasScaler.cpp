#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kMinScale = 1e-4f;  // keeps canvas sizes finite
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen, float screenDpi) const {
    float s = scaleFactor;
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            break;
        case ScaleMode::ConstantPhysicalSize:
            s = screenDpi / std::max(referenceDpi, 1.0f);
            break;
        case ScaleMode::ScaleWithScreenSize: {
            const float rx = screen.x / std::max(referenceResolution.x, 1.0f);
            const float ry = screen.y / std::max(referenceResolution.y, 1.0f);
            if (screenMatchMode == ScreenMatchMode::Expand) {
                s = std::min(rx, ry);
            } else if (screenMatchMode == ScreenMatchMode::Shrink) {
                s = std::max(rx, ry);
            } else {
                // Interpolating the logarithms makes 0.5 the geometric middle:
                // doubling the width and halving the height keeps the scale.
                const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                const float lx = std::log2(std::max(rx, kMinScale)), ly = std::log2(std::max(ry, kMinScale));
                s = std::exp2(lx + (ly - lx) * t);
            }
            break;
        }
    }
    return std::isfinite(s) && s > kMinScale ? s : kMinScale;
}

}  // namespace platform
