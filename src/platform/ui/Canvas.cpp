#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIRect.h"

namespace platform {

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ComputeScaleFactor(pixelRect().size(), Screen::dpi());
}

Vec2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace) {
        const auto* r = GetComponent<UIRect>();
        return r ? r->sizeDelta : Vec2{100, 100};
    }
    return pixelRect().size() / scaleFactor();
}

Rect Canvas::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Rect r{0, 0, w, h};
    const UIRect* strip = keptFree_.get();
    if (renderMode == RenderMode::WorldSpace || !keepsStripFree || !strip) return r;
    const GameObject* go = strip->gameObject();
    if (!go->activeInHierarchy()) return r;
    // The strip's own canvas keeps nothing free, so this does not come back here.
    const Rect s = strip->ScreenRect();
    constexpr float kMinHeight = 1;
    if (s.y <= 0.5f) {  // along the bottom
        const float top = std::clamp(s.y + s.height, 0.0f, h - kMinHeight);
        r.y = top;
        r.height = h - top;
    } else if (s.y + s.height >= h - 0.5f) {  // along the top
        r.height = std::clamp(s.y, kMinHeight, h);
    }
    return r;
}

void Canvas::KeepFree(UIRect* strip) { keptFree_ = strip; }

Canvas* Canvas::Of(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace platform
