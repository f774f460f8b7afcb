#include "platform/ui/sdl/WorldOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace platform {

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
    struct Shown {
        const WorldText* text;
        Vec3 at;
    };
    std::vector<Shown> shown;
    for (const WorldText* text : scan.worldTexts()) {
        if (text->text.empty() || !camera.LayerVisible(text->gameObject()->layer())) continue;
        const Vec3 s = camera.WorldToScreenPoint(text->transform()->position());
        if (s.z > camera.nearClipPlane) shown.push_back({text, s});
    }
    // Where labels overlap, the nearer character's is the one on top.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Shown& a, const Shown& b) { return a.at.z > b.at.z; });
    for (const Shown& l : shown) {
        const WorldText* text = l.text;
        // Readable from afar, never shouting close up.
        const float size = std::clamp(text->characterSize * PixelsPerUnit(camera, l.at.z),
                                      std::min(text->minPixels, 40.0f), 40.0f);
        ImVec2 at{l.at.x, Height() - l.at.y};
        ImFont* font = fonts.Pick(size, true);
        if (text->plateColor.a > 0) at = PaintPlate(list, font, size, at, *text);
        TextPainter::Draw(list, font, size, at, at, text->anchor, text->text, text->color,
                          TextPainter::Outline::Full);
    }
}

ImVec2 WorldOverlay::PaintPlate(ImDrawList* list, ImFont* font, float size, ImVec2 at,
                                const WorldText& text) {
    const ImVec2 block = TextPainter::Measure(font, size, text.text);
    const float pad = size * 0.3f, mark = text.mark == WorldText::Mark::None ? 0.0f : size * 0.8f;
    const float w = block.x + 2 * pad + mark, h = block.y + pad * 0.6f;
    // The plate takes the text's anchor; the text moves right of the mark.
    const int column = static_cast<int>(text.anchor) % 3;
    const float left = column == 0 ? at.x : column == 1 ? at.x - w / 2 : at.x - w;
    const ImVec2 a{left, at.y - h / 2}, b{left + w, at.y + h / 2};
    list->AddRectFilled({a.x - 1.5f, a.y - 1.5f}, {b.x + 1.5f, b.y + 1.5f}, IM_COL32(10, 12, 20, 200), h / 2);
    list->AddRectFilled(a, b, TextPainter::Pack(text.plateColor), h / 2);
    const ImU32 ink = TextPainter::Pack(text.color), dark = IM_COL32(10, 12, 20, 220);
    const float cx = a.x + pad + mark * 0.45f, cy = at.y, r = mark * 0.42f;
    switch (text.mark) {
        case WorldText::Mark::Up:
            list->AddTriangleFilled({cx, cy - r}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}, ink);
            list->AddTriangle({cx, cy - r}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}, dark, 1.2f);
            break;
        case WorldText::Mark::Down:
            list->AddTriangleFilled({cx - r, cy - r * 0.8f}, {cx + r, cy - r * 0.8f}, {cx, cy + r}, ink);
            list->AddTriangle({cx - r, cy - r * 0.8f}, {cx + r, cy - r * 0.8f}, {cx, cy + r}, dark, 1.2f);
            break;
        case WorldText::Mark::Equal:
            for (float dy : {-0.38f * r, 0.38f * r}) {
                const ImVec2 p{cx - r, cy + dy - r * 0.2f}, q{cx + r, cy + dy + r * 0.2f};
                list->AddRectFilled(p, q, ink);
                list->AddRect(p, q, dark, 0, 0, 1.2f);
            }
            break;
        case WorldText::Mark::None:
            break;
    }
    const float textLeft = a.x + pad + mark;
    return {column == 0 ? textLeft : column == 1 ? textLeft + block.x / 2 : textLeft + block.x, at.y};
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

}  // namespace platform
