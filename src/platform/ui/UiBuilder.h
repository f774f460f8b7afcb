// The two steps every screen built in code starts with: a screen canvas scaled
// from the 1280x720 layout, and elements stretched between two anchors.
#pragma once
#include <string>

#include "platform/engine/Math.h"

namespace platform {

class GameObject;
class Transform;

struct UiBuilder {
    // A canvas with a scaler for the 1280x720 reference layout; matchWidthOrHeight
    // 1 keeps the height, 0.5 balances width and height.
    static GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0,
                                    float matchWidthOrHeight = 1, Transform* parent = nullptr);
    // An element covering the part of its parent between the two anchors.
    static GameObject* Stretched(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax);
};

}  // namespace platform
