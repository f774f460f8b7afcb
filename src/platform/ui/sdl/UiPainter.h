// Paints the screen-space canvases with ImGui's draw lists: images (flat,
// sprite, filled bars), raw images (textures and render textures such as the
// minimap), texts, buttons with their pressed and disabled tints, sliders,
// input fields with a blinking caret, all under the opacity of their panel
// groups. An element without its own UIRect fills its parent's rectangle.
// Parents draw before their children, siblings in order, canvases by
// sorting order.
#pragma once
#include <imgui/imgui.h>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace platform {

class Transform;
class FrameScan;
class UiFonts;
class UiPointer;
class TextureCache;
class RenderTargets;
class Image;
class RawImage;
class VideoTextures;
class Text;
class Slider;
class InputField;
class Button;

class UiPainter {
public:
    struct Context {
        const UiFonts* fonts = nullptr;
        TextureCache* textures = nullptr;
        RenderTargets* targets = nullptr;
        const UiPointer* pointer = nullptr;
        long long frame = 0;
        double realTime = 0;
        VideoTextures* videos = nullptr;
    };

    void Paint(ImDrawList* list, const FrameScan& scan, const Context& context);
    // Camera pictures nobody shows on a raw image: the minimap, in the upper
    // right corner.
    void PaintUnshownTargets(ImDrawList* list, const Context& context);

private:
    struct Node {
        Rect rect;      // screen pixels, lower left origin
        float alpha;    // panel groups' opacity
        float scale;    // canvas scale factor
        float degrees;  // turn about the screen normal
        Vec2 flip;      // -1 where the element is mirrored
    };
    void PaintTree(const Transform* t, Node parent);
    void PaintImage(const Image& image, const Node& n, const Button* button);
    void PaintRawImage(const RawImage& image, const Node& n);
    void PaintText(const Text& text, const Node& n);
    // The player's text size, kept inside the text's rectangle.
    float ScaledTextSize(const Text& text, const Node& n, bool bold) const;
    void PaintSlider(const Slider& slider, const Node& n);
    void PaintField(const InputField& field, const Node& n);
    ImVec2 Top(Vec2 p) const { return {p.x, height_ - p.y}; }
    void Quad(const Node& n, ImTextureID texture, ImVec2 uv0, ImVec2 uv1, ImU32 color, Rect r);
    Color Tint(const Button* button, Color base) const;

    ImDrawList* list_ = nullptr;
    Context context_;
    float height_ = 0;
};

}  // namespace platform
