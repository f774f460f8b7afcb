// What the window draws over the 3D view from the main camera's point of
// view, below the canvases: the characters' name labels and badges (world
// texts, the nearest on top), bars
// that float in the world (the experience bar), and the floating joystick
// where the finger or pointer is holding it.
#pragma once
#include <imgui/imgui.h>

namespace platform {

class FrameScan;
class UiFonts;
class Camera;
class WorldText;

class WorldOverlay {
public:
    void Paint(ImDrawList* list, const FrameScan& scan, const UiFonts& fonts);

private:
    void PaintLabels(ImDrawList* list, const FrameScan& scan, const UiFonts& fonts, const Camera& camera);
    // A text's badge: returns where the text goes on it.
    static ImVec2 PaintPlate(ImDrawList* list, ImFont* font, float size, ImVec2 at, const WorldText& text);
    void PaintBars(ImDrawList* list, const FrameScan& scan, const Camera& camera);
    void PaintJoysticks(ImDrawList* list, const FrameScan& scan);
};

}  // namespace platform
