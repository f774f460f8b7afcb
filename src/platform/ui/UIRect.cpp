#include "platform/ui/UIRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

Vec2 UIRect::anchoredPosition() const {
    const Vec3 p = transform()->localPosition();
    return {p.x, p.y};
}

void UIRect::setAnchoredPosition(Vec2 p) {
    const Vec3 old = transform()->localPosition();
    transform()->setLocalPosition({p.x, p.y, old.z});
}

Rect UIRect::ComputeRect(const Rect& parent) const {
    const Vec2 lo = parent.min() + anchorMin * parent.size();
    const Vec2 hi = parent.min() + anchorMax * parent.size();
    const Vec2 size = (hi - lo) + sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition();
    const Vec2 min = pivotAt - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Rect UIRect::RectInCanvas() const {
    // The canvas object itself fills the canvas; elements further down nest
    // in the nearest UIRect above them (an object without one passes its
    // parent's rectangle through).
    if (const auto* canvas = GetComponent<Canvas>()) {
        const Vec2 s = canvas->size();
        if (canvas->renderMode != Canvas::RenderMode::WorldSpace) return {0, 0, s.x, s.y};
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (const auto* r = t->gameObject()->GetComponent<UIRect>()) return ComputeRect(r->RectInCanvas());
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>()) {
            const Vec2 s = canvas->size();
            return ComputeRect({0, 0, s.x, s.y});
        }
    }
    // Not under a canvas: only its own size and offset count.
    return ComputeRect({0, 0, 0, 0});
}

Rect UIRect::ScreenRect() const {
    const Rect r = RectInCanvas();
    const Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas) return r;
    const float s = canvas->scaleFactor();
    const Vec2 at = canvas->pixelRect().min();
    return {at.x + r.x * s, at.y + r.y * s, r.width * s, r.height * s};
}

void UIRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    setAnchoredPosition({0, 0});
}

}  // namespace platform
