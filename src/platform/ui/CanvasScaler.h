// How big a canvas unit is on screen. Layouts are made for a reference
// resolution; scaling with the screen size keeps them filling the screen on
// every phone, matched by width, by height or in between.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 matches width, 1 height
    float referenceDpi = 96.0f;    // ConstantPhysicalSize: one unit is one pixel at this density

    // Screen pixels per canvas unit for a screen of the given size in pixels.
    float ComputeScaleFactor(Vec2 screenSize, float screenDpi = 96.0f) const;
};

}  // namespace platform
