// DejaVu Sans baked at a ladder of pixel sizes, regular and bold. A text is
// drawn from the smallest baked size at least as big as it needs, scaled down
// a little at most, so that it stays crisp at every canvas scale. The glyphs
// cover Latin, the no-break spaces of the "ru-RU" grouping and Cyrillic
// (typed names), the last in the smaller sizes only to keep the atlas small.
#pragma once
#include <array>

struct ImFont;

namespace platform {

class UiFonts {
public:
    static constexpr std::array<float, 8> kSizes{13, 17, 22, 28, 36, 48, 64, 88};
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Adds the fonts to the current ImGui context's atlas (before it is built).
    void Load();
    // The font to draw `pixels` high with; ImGui scales it to the exact size.
    ImFont* Pick(float pixels, bool bold) const;
    bool fromFiles() const { return fromFiles_; }

private:
    std::array<ImFont*, kSizes.size()> regular_{};
    std::array<ImFont*, kSizes.size()> bold_{};
    bool fromFiles_ = false;
};

}  // namespace platform
