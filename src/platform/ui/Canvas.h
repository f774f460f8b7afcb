// The root of a user interface. Screen-space canvases cover the screen: their
// size in canvas units is the screen size divided by the scale factor of the
// CanvasScaler on the same object (1 without one). World-space canvases sit in
// the scene at their transform with the size of their own UIRect.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GameObject;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws on top and is hit first

    float scaleFactor() const;
    Vec2 size() const;  // canvas units

    // The canvas an object's UI belongs to: the nearest enabled one on the
    // object or its parents.
    static Canvas* Of(const GameObject* go);
};
