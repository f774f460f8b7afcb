#include "platform/ui/sdl/TextPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace platform {

namespace {
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

template <typename Line>
void ForEachLine(std::string_view text, Line line) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}
}  // namespace

ImU32 TextPainter::Pack(Color c) {
    auto b = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

ImVec2 TextPainter::Measure(ImFont* font, float size, std::string_view text) {
    float width = 0;
    int lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        const ImVec2 s = font->CalcTextSizeA(size, FLT_MAX, 0, line.data(), line.data() + line.size());
        width = std::max(width, s.x);
        ++lines;
    });
    return {width, static_cast<float>(lines) * size};
}

std::string TextPainter::Wrap(ImFont* font, float size, std::string_view text, float width) {
    std::string out;
    bool first = true;
    ForEachLine(text, [&](std::string_view line) {
        if (!first) out += '\n';
        first = false;
        std::string current;
        std::size_t i = 0;
        while (i <= line.size()) {
            const std::size_t space = std::min(line.find(' ', i), line.size());
            const std::string_view word = line.substr(i, space - i);
            std::string tried = current.empty() ? std::string(word) : current + ' ' + std::string(word);
            if (!current.empty() &&
                font->CalcTextSizeA(size, FLT_MAX, 0, tried.data(), tried.data() + tried.size()).x > width) {
                out += current + '\n';
                current = std::string(word);
            } else {
                current = std::move(tried);
            }
            i = space + 1;
        }
        out += current;
    });
    return out;
}

void TextPainter::Draw(ImDrawList* list, ImFont* font, float size, ImVec2 min, ImVec2 max, TextAnchor anchor,
                       std::string_view text, Color color, Outline outline) {
    if (text.empty() || color.a <= 0.002f || size < 1) return;
    const ImVec2 block = Measure(font, size, text);
    const int row = Row(anchor), column = Column(anchor);
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - block.y) / 2 : max.y - block.y;
    const ImU32 fill = Pack(color);
    const ImU32 dark = Pack(Color{0, 0, 0, 0.55f * color.a});
    const float off = std::max(1.0f, size / 18.0f);
    ForEachLine(text, [&](std::string_view line) {
        const char* b = line.data();
        const char* e = b + line.size();
        const float w = font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
        const float x = std::round(column == 0 ? min.x : column == 1 ? (min.x + max.x - w) / 2 : max.x - w);
        const float ly = std::round(y);
        if (outline == Outline::Shadow) {
            list->AddText(font, size, {x + off, ly + off}, dark, b, e);
        } else if (outline == Outline::Full) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy) list->AddText(font, size, {x + dx * off, ly + dy * off}, dark, b, e);
        }
        list->AddText(font, size, {x, ly}, fill, b, e);
        y += size;
    });
}

}  // namespace platform
