// Layout of a user-interface element inside its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself) and a size added to
// the anchored area. The transform's local x and y are the pivot's offset
// from the anchors (the anchored position), so code that moves a UI object by
// its transform (the off-screen arrows) moves its rectangle too. Rotation and
// scale of UI objects are for drawing only and do not change the rectangle.
//
// Rectangles are in canvas units with the origin at the canvas's lower left.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace platform {

class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // This element's rectangle inside a parent rectangle.
    Rect ComputeRect(const Rect& parent) const;
    // Inside the canvas (through every UIRect above it up to the canvas).
    Rect RectInCanvas() const;
    // Inside a screen-space canvas, in screen pixels.
    Rect ScreenRect() const;
    // The width and height of RectInCanvas().
    Vec2 size() const { return RectInCanvas().size(); }

    // Stretches over the whole parent.
    void Stretch();
};

}  // namespace platform
