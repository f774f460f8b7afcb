#include "platform/ui/sdl/WorldOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/FrameScan.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/sdl/TextPainter.h"
#include "platform/ui/sdl/UiFonts.h"

namespace {
float Height() { return static_cast<float>(Screen::height()); }

// Pixels per world unit at a depth in front of the camera.
float PixelsPerUnit(const Camera& c, float depth) {
    if (c.orthographic) return Height() / (2 * std::max(c.orthographicSize, 1e-3f));
    return Height() / (2 * std::tan(c.fieldOfView * math::kDeg2Rad / 2) * std::max(depth, 1e-3f));
}
}  // namespace

void WorldOverlay::Paint(ImDrawList* list, const FrameScan& scan, const UiFonts& fonts) {
    if (const Camera* camera = Camera::main()) {
        PaintBars(list, scan, *camera);
        PaintLabels(list, scan, fonts, *camera);
    }
    PaintJoysticks(list, scan);
}

void WorldOverlay::PaintLabels(ImDrawList* list, const FrameScan& scan, const UiFonts& fonts,
                               const Camera& camera) {
    for (const WorldText* text : scan.worldTexts()) {
        if (text->text.empty() || !camera.LayerVisible(text->gameObject()->layer())) continue;
        const Vec3 s = camera.WorldToScreenPoint(text->transform()->position());
        if (s.z <= camera.nearClipPlane) continue;
        // Readable from afar, never shouting close up.
        const float size = std::clamp(text->characterSize * PixelsPerUnit(camera, s.z), 11.0f, 40.0f);
        const ImVec2 at{s.x, Height() - s.y};
        TextPainter::Draw(list, fonts.Pick(size, true), size, at, at, text->anchor, text->text, text->color,
                          TextPainter::Outline::Full);
    }
}

void WorldOverlay::PaintBars(ImDrawList* list, const FrameScan& scan, const Camera& camera) {
    for (const Slider* slider : scan.worldSliders()) {
        const Vec3 s = camera.WorldToScreenPoint(slider->transform()->position());
        if (s.z <= camera.nearClipPlane) continue;
        // Just under the character's feet, where it never covers the body.
        const float w = std::clamp(1.6f * PixelsPerUnit(camera, s.z), 40.0f, 140.0f),
                    h = std::max(5.0f, w * 0.09f);
        const ImVec2 a{s.x - w / 2, Height() - s.y + h * 1.6f}, b{s.x + w / 2, a.y + h};
        list->AddRectFilled({a.x - 1.5f, a.y - 1.5f}, {b.x + 1.5f, b.y + 1.5f}, IM_COL32(15, 20, 30, 170), h);
        const float t = slider->normalizedValue();
        if (t > 0) list->AddRectFilled(a, {a.x + (b.x - a.x) * t, b.y}, IM_COL32(120, 230, 90, 255), h);
    }
}

void WorldOverlay::PaintJoysticks(ImDrawList* list, const FrameScan& scan) {
    for (Joystick* stick : scan.joysticks()) {
        if (!stick->isDragging()) continue;
        const Canvas* canvas = Canvas::Of(stick->gameObject());
        const float range = stick->handleRange * (canvas ? canvas->scaleFactor() : 1.0f);
        const Vec2 c = stick->center(), h = stick->handlePosition();
        const ImVec2 base{c.x, Height() - c.y}, knob{h.x, Height() - h.y};
        list->AddCircleFilled(base, range, IM_COL32(255, 255, 255, 45), 48);
        list->AddCircle(base, range, IM_COL32(255, 255, 255, 120), 48, 2.5f);
        list->AddCircleFilled(knob, range * 0.42f, IM_COL32(255, 255, 255, 150), 32);
        list->AddCircle(knob, range * 0.42f, IM_COL32(30, 30, 40, 120), 32, 2.0f);
    }
}
