#include "platform/ui/sdl/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/FrameScan.h"
#include "platform/render/sdl/RenderTargets.h"
#include "platform/render/sdl/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/sdl/TextPainter.h"
#include "platform/ui/sdl/UiFonts.h"
#include "platform/video/sdl/VideoTextures.h"

namespace platform {

namespace {
ImTextureID Id(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)); }

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Code points before the caret, in bytes.
std::size_t BytesBefore(const std::string& s, int characters) {
    std::size_t i = 0;
    for (int n = 0; n < characters && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

Color UiPainter::Tint(const Button* button, Color base) const {
    if (!button) return base;
    bool over = false;
    const Button* held = context_.pointer ? context_.pointer->heldButton(over) : nullptr;
    return base * button->CurrentTint(held == button && over);
}

void UiPainter::Quad(const Node& n, ImTextureID texture, ImVec2 uv0, ImVec2 uv1, ImU32 color, Rect r) {
    const Vec2 lo = r.min(), hi = r.max();
    if (std::fabs(n.degrees) < 0.01f && n.flip == Vec2{1, 1}) {
        const ImVec2 a = Top({lo.x, hi.y}), b = Top({hi.x, lo.y});
        if (texture)
            list_->AddImage(texture, a, b, uv0, uv1, color);
        else
            list_->AddRectFilled(a, b, color);
        return;
    }
    // Turned or mirrored about the element's own centre (arrows pointing at bots).
    const Vec2 c = n.rect.center();
    const float rad = n.degrees * math::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    auto at = [&](Vec2 p) {
        const Vec2 d = (p - c) * n.flip;
        return Top(c + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs});
    };
    const ImVec2 p0 = at({lo.x, hi.y}), p1 = at({hi.x, hi.y}), p2 = at({hi.x, lo.y}), p3 = at({lo.x, lo.y});
    if (texture)
        list_->AddImageQuad(texture, p0, p1, p2, p3, uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}, color);
    else
        list_->AddQuadFilled(p0, p1, p2, p3, color);
}

void UiPainter::PaintImage(const Image& image, const Node& n, const Button* button) {
    if (button && button == UiFocus::focused() && n.alpha > 0.5f) {
        // The keyboard's and gamepad's focus: a ring just outside the button.
        const float pad = 4 * n.scale;
        const Rect& r = n.rect;
        list_->AddRect(Top({r.x - pad, r.y + r.height + pad}), Top({r.x + r.width + pad, r.y - pad}),
                       TextPainter::Pack({1.0f, 0.85f, 0.25f, n.alpha}), 8 * n.scale, 0, 3 * n.scale);
    }
    const Color color = Faded(Tint(button, image.color), n.alpha);
    if (color.a <= 0.002f) return;
    const ImU32 packed = TextPainter::Pack(color);
    Rect r = n.rect;
    ImTextureID texture = nullptr;
    ImVec2 uv0{0, 0}, uv1{1, 1};
    if (!image.sprite.empty())
        if (const auto& tex = context_.textures->Get(image.sprite); tex.id) {
            texture = Id(tex.id);
            if (image.preserveAspect && tex.height > 0 && r.height > 0) {
                const float want = static_cast<float>(tex.width) / static_cast<float>(tex.height);
                if (r.width / r.height > want) {
                    const float w = r.height * want;
                    r = {r.x + (r.width - w) / 2, r.y, w, r.height};
                } else {
                    const float h = r.width / want;
                    r = {r.x, r.y + (r.height - h) / 2, r.width, h};
                }
            }
        }
    if (image.type == Image::Type::Filled) {
        const float f = image.fillAmount();
        if (f <= 0) return;
        if (image.fillMethod == Image::FillMethod::Radial360) {
            // Clockwise from the top, as a cooldown dial fills.
            const Vec2 c = r.center();
            const float radius = std::min(r.width, r.height) / 2;
            const ImVec2 centre = Top(c);
            list_->PathLineTo(centre);
            list_->PathArcTo(centre, radius, -math::kPi / 2, -math::kPi / 2 + 2 * math::kPi * f, 32);
            list_->PathFillConvex(packed);
            return;
        }
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            r.width *= f;
            uv1.x = f;
        } else {
            r.height *= f;
            uv0.y = 1 - f;
        }
    }
    if (!texture && std::fabs(n.degrees) < 0.01f && image.type != Image::Type::Filled) {
        // Plain panels get the soft corners of the phone game's default sprite.
        const float round = std::min({6.0f * n.scale, r.width / 2, r.height / 2});
        list_->AddRectFilled(Top({r.x, r.y + r.height}), Top({r.x + r.width, r.y}), packed, round);
        return;
    }
    Quad(n, texture, uv0, uv1, packed, r);
}

void UiPainter::PaintRawImage(const RawImage& image, const Node& n) {
    const Color color = Faded(image.color, n.alpha);
    if (color.a <= 0.002f || image.texture.empty()) return;
    const Rect uv = image.uvRect;
    // A video's picture, decoded from the file (rows top to bottom).
    if (const GLuint video = context_.videos ? context_.videos->Get(image.texture) : 0) {
        Quad(n, Id(video), {uv.x, 1 - uv.y - uv.height}, {uv.x + uv.width, 1 - uv.y},
             TextPainter::Pack(color), n.rect);
        return;
    }
    if (RenderTargets::Target* t = context_.targets->Find(image.texture); t && t->color) {
        t->shownFrame = context_.frame;
        // Render textures have their first row at the bottom.
        Quad(n, Id(t->color), {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y}, TextPainter::Pack(color),
             n.rect);
        return;
    }
    if (const auto& tex = context_.textures->Get(image.texture); tex.id)
        Quad(n, Id(tex.id), {uv.x, 1 - uv.y - uv.height}, {uv.x + uv.width, 1 - uv.y},
             TextPainter::Pack(color), n.rect);
}

float UiPainter::ScaledTextSize(const Text& text, const Node& n, bool bold) const {
    const float base = static_cast<float>(text.fontSize) * n.scale;
    if (TextScale::factor <= 1.0f) return base;
    const float wanted = base * TextScale::factor;
    if (text.wrap) return wanted;  // it breaks its lines to the width instead
    const ImVec2 need = TextPainter::Measure(context_.fonts->Pick(wanted, bold), wanted, text.text);
    float fit = 1.0f;
    if (need.x > n.rect.width && need.x > 0) fit = std::min(fit, n.rect.width / need.x);
    if (need.y > n.rect.height && need.y > 0) fit = std::min(fit, n.rect.height / need.y);
    return std::max(base, wanted * fit);
}

void UiPainter::PaintText(const Text& text, const Node& n) {
    if (text.text.empty()) return;
    // The field draws its own text where it says.
    if (const auto* field = text.GetComponentInParent<InputField>();
        field && field->textComponent.get() == &text)
        return;
    const Color color = Faded(text.color, n.alpha);
    const bool bold =
        text.fontStyle == Text::FontStyle::Bold || text.fontStyle == Text::FontStyle::BoldAndItalic;
    const float size = ScaledTextSize(text, n, bold);
    ImFont* font = context_.fonts->Pick(size, bold);
    const auto outline = Luminance(color) > 0.55f ? TextPainter::Outline::Shadow : TextPainter::Outline::None;
    const Rect& r = n.rect;
    const std::string wrapped = text.wrap ? TextPainter::Wrap(font, size, text.text, r.width) : std::string();
    TextPainter::Draw(list_, font, size, Top({r.x, r.y + r.height}), Top({r.x + r.width, r.y}),
                      text.alignment, text.wrap ? wrapped : text.text, color, outline);
}

void UiPainter::PaintSlider(const Slider& slider, const Node& n) {
    const Rect& r = n.rect;
    const float t = slider.normalizedValue();
    const Color back = Faded({0, 0, 0, 0.45f}, n.alpha);
    const Color fill = Faded({0.36f, 0.85f, 0.38f, 1}, n.alpha);
    const float round = std::min(r.width, r.height) / 2;
    list_->AddRectFilled(Top({r.x, r.y + r.height}), Top({r.x + r.width, r.y}), TextPainter::Pack(back),
                         round);
    Rect f = r;
    switch (slider.direction) {
        case Slider::Direction::LeftToRight:
            f.width *= t;
            break;
        case Slider::Direction::RightToLeft:
            f = {r.x + r.width * (1 - t), r.y, r.width * t, r.height};
            break;
        case Slider::Direction::BottomToTop:
            f.height *= t;
            break;
        case Slider::Direction::TopToBottom:
            f = {r.x, r.y + r.height * (1 - t), r.width, r.height * t};
            break;
    }
    if (t > 0)
        list_->AddRectFilled(Top({f.x, f.y + f.height}), Top({f.x + f.width, f.y}), TextPainter::Pack(fill),
                             round);
    if (!slider.handle) return;
    // The knob sits at the end of the fill, a little bigger than the bar is thick.
    const bool across = slider.direction == Slider::Direction::LeftToRight ||
                        slider.direction == Slider::Direction::RightToLeft;
    const bool reversed = slider.direction == Slider::Direction::RightToLeft ||
                          slider.direction == Slider::Direction::TopToBottom;
    const Vec2 at = across ? Vec2{reversed ? f.x : f.x + f.width, r.y + r.height / 2}
                           : Vec2{r.x + r.width / 2, reversed ? f.y : f.y + f.height};
    const float radius = std::min(r.width, r.height) * 0.85f;
    const Color ring = Faded({0.05f, 0.06f, 0.10f, 0.6f}, n.alpha);
    const Color knob = Faded(slider.IsInteractable() ? Color::White() : Color{0.7f, 0.7f, 0.7f, 1}, n.alpha);
    list_->AddCircleFilled(Top(at), radius + std::max(1.0f, n.scale * 1.5f), TextPainter::Pack(ring));
    list_->AddCircleFilled(Top(at), radius, TextPainter::Pack(knob));
}

void UiPainter::PaintField(const InputField& field, const Node& n) {
    Rect r = n.rect;
    int fontSize = 18;
    Color ink{0.1f, 0.1f, 0.12f, 1};
    TextAnchor anchor = TextAnchor::MiddleLeft;
    if (const Text* shown = field.textComponent.get()) {
        if (const auto* rect = shown->GetComponent<UIRect>()) r = rect->ScreenRect();
        fontSize = shown->fontSize;
        ink = shown->color;
        anchor = shown->alignment;
    } else {
        const float pad = 8 * n.scale;
        r = {r.x + pad, r.y, std::max(r.width - 2 * pad, 0.0f), r.height};
        const Rect& b = n.rect;
        const Color back =
            Faded(field.IsInteractable() ? Color{1, 1, 1, 0.92f} : Color{0.8f, 0.8f, 0.8f, 0.8f}, n.alpha);
        list_->AddRectFilled(Top({b.x, b.y + b.height}), Top({b.x + b.width, b.y}), TextPainter::Pack(back),
                             6 * n.scale);
    }
    const float size = static_cast<float>(fontSize) * n.scale;
    ImFont* font = context_.fonts->Pick(size, false);
    const bool empty = field.text.empty();
    const Color color = Faded(empty ? ink.WithAlpha(ink.a * 0.45f) : ink, n.alpha);
    const std::string& shown = empty ? field.placeholder : field.text;
    const ImVec2 min = Top({r.x, r.y + r.height}), max = Top({r.x + r.width, r.y});
    // An empty view has no characters to measure (and no pointer for the font to walk).
    const ImVec2 whole = empty ? ImVec2{0, 0} : TextPainter::Measure(font, size, field.text);
    const int column = static_cast<int>(anchor) % 3;
    const float left = column == 0 ? min.x : column == 1 ? (min.x + max.x - whole.x) / 2 : max.x - whole.x;
    const float mid = (min.y + max.y) / 2;
    if (field.isFocused() && field.allSelected())
        list_->AddRectFilled({left - 2, mid - size * 0.6f}, {left + whole.x + 2, mid + size * 0.6f},
                             TextPainter::Pack(Faded({0.35f, 0.60f, 1.0f, 0.45f}, n.alpha)), 3 * n.scale);
    TextPainter::Draw(list_, font, size, min, max, anchor, shown, color, TextPainter::Outline::None);
    if (!field.isFocused() || field.allSelected() || std::fmod(context_.realTime, 1.0) > 0.55) return;
    // The caret: after the characters before it, on the first line.
    const std::size_t bytes = BytesBefore(field.text, field.caretPosition());
    const float before = font->CalcTextSizeA(size, 1e9f, 0, field.text.data(), field.text.data() + bytes).x;
    const float x = std::round(left + before) + 0.5f;
    list_->AddLine({x, mid - size * 0.55f}, {x, mid + size * 0.55f}, TextPainter::Pack(Faded(ink, n.alpha)),
                   std::max(1.0f, n.scale * 1.5f));
}

void UiPainter::PaintTree(const Transform* t, Node n) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (const auto* rect = go->GetComponent<UIRect>()) n.rect = rect->ScreenRect();
    const Button* button = nullptr;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()))
            n.alpha = (g->ignoreParentGroups ? 1 : n.alpha) * g->alpha;
        if (!button) button = dynamic_cast<const Button*>(c.get());
    }
    if (n.alpha <= 0.002f) return;  // a hidden panel hides everything below it
    if (!go->GetComponent<Canvas>()) {
        // Turn and mirroring are for drawing only; the rectangle stays put.
        const Vec3 e = t->localEulerAngles();
        const Vec3 s = t->localScale();
        n.degrees += e.z > 180 ? e.z - 360 : e.z;
        n.flip *= Vec2{s.x < 0 ? -1.0f : 1.0f, s.y < 0 ? -1.0f : 1.0f};
    }
    // Backgrounds and controls first, then the object's text on top of them.
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        const Component* p = c.get();
        if (auto* image = dynamic_cast<const Image*>(p))
            PaintImage(*image, n, button);
        else if (auto* raw = dynamic_cast<const RawImage*>(p))
            PaintRawImage(*raw, n);
        else if (auto* slider = dynamic_cast<const Slider*>(p))
            PaintSlider(*slider, n);
        else if (auto* field = dynamic_cast<const InputField*>(p))
            PaintField(*field, n);
    }
    for (const auto& c : go->components())
        if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->enabled()) PaintText(*text, n);
    for (const Transform* child : t->children()) PaintTree(child, n);
}

void UiPainter::Paint(ImDrawList* list, const FrameScan& scan, const Context& context) {
    list_ = list;
    context_ = context;
    height_ = static_cast<float>(Screen::height());
    for (const Canvas* canvas : scan.canvases()) {
        const Node root{canvas->pixelRect(), 1.0f, canvas->scaleFactor(), 0, {1, 1}};
        PaintTree(canvas->transform(), root);
    }
}

void UiPainter::PaintUnshownTargets(ImDrawList* list, const Context& context) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float side = std::round(std::min(w, h) * 0.27f), margin = std::round(std::min(w, h) * 0.02f);
    for (const RenderTargets::Target& t : context.targets->all()) {
        if (t.usedFrame != context.frame || t.shownFrame == context.frame || !t.color) continue;
        const ImVec2 a{w - margin - side, margin}, b{w - margin, margin + side};
        const float round = side * 0.08f;
        list->AddRectFilled({a.x - 3, a.y - 3}, {b.x + 3, b.y + 3}, IM_COL32(20, 24, 32, 170), round + 3);
        list->AddImageRounded(Id(t.color), a, b, {0, 1}, {1, 0}, IM_COL32_WHITE, round);
        // The map follows the player: the middle is where the player stands.
        const ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
        list->AddCircleFilled(c, std::max(3.0f, side * 0.025f), IM_COL32(255, 255, 255, 235));
        list->AddCircle(c, std::max(3.0f, side * 0.025f) + 1.5f, IM_COL32(20, 20, 20, 200), 0, 1.5f);
    }
}

}  // namespace platform
