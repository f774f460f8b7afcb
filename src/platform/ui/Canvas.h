// The root of a user interface. Screen-space canvases cover the screen: their
// size in canvas units is the screen size divided by the scale factor of the
// CanvasScaler on the same object (1 without one). World-space canvases sit in
// the scene at their transform with the size of their own UIRect.
//
// A banner ad keeps a strip along the bottom (or top) of the screen to
// itself: while it shows, every screen-space canvas lays out in the screen
// less that strip, so each screen moves up by the banner's height and no
// button, text or panel of any screen sits under it.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace platform {

class GameObject;
class UIRect;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;        // higher draws on top and is hit first
    bool keepsStripFree = true;  // false only for the canvas the strip itself is on

    float scaleFactor() const;
    Vec2 size() const;  // canvas units
    // Where the canvas lies on screen, in pixels from the lower left: the
    // whole screen less the kept strip (world-space canvases: the whole screen).
    Rect pixelRect() const;

    // The strip kept free while its object is active (a banner on a canvas of
    // its own that does not keep it free); null keeps none.
    static void KeepFree(UIRect* strip);

    // The canvas an object's UI belongs to: the nearest enabled one on the
    // object or its parents.
    static Canvas* Of(const GameObject* go);

private:
    static inline Ref<UIRect> keptFree_;
};

}  // namespace platform
