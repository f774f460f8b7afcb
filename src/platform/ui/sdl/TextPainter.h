// Lays out and draws a block of text in a rectangle: lines split at "\n",
// each placed by the anchor, with an optional soft shadow that keeps light
// text readable over the bright 3D scene. Rectangles here are ImGui's (top
// left origin, y down).
#pragma once
#include <imgui/imgui.h>

#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class TextPainter {
public:
    enum class Outline { None, Shadow, Full };

    static void Draw(ImDrawList* list, ImFont* font, float size, ImVec2 min, ImVec2 max, TextAnchor anchor,
                     std::string_view text, Color color, Outline outline);
    // Width and height of the block.
    static ImVec2 Measure(ImFont* font, float size, std::string_view text);
    static ImU32 Pack(Color c);
    // Breaks lines at spaces so that each fits in width (a single word wider
    // than that stays whole on its line).
    static std::string Wrap(ImFont* font, float size, std::string_view text, float width);
};

}  // namespace platform
