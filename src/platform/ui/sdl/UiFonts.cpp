#include "platform/ui/sdl/UiFonts.h"

#include <imgui/imgui.h>

#include <filesystem>

#include "platform/system/Log.h"

namespace platform {

namespace {
// Latin with its supplement (U+00A0, the no-break space, is in it), general
// punctuation (U+202F, the narrow no-break space some cultures group with;
// the ellipsis; dashes), and Cyrillic.
const ImWchar kFull[] = {0x0020, 0x00FF, 0x0400, 0x04FF, 0x2000, 0x206F, 0};
const ImWchar kLatin[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0};
constexpr float kCyrillicUpTo = 36;
}  // namespace

void UiFonts::Load() {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    fromFiles_ = std::filesystem::exists(kRegular);
    if (!fromFiles_)
        Log::Warning(std::string("font ") + kRegular + " is missing; texts use the built-in font");
    const bool haveBold = std::filesystem::exists(kBold);
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const float px = kSizes[i];
        const ImWchar* ranges = px <= kCyrillicUpTo ? kFull : kLatin;
        ImFontConfig config;
        config.OversampleH = px < 30 ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        if (fromFiles_) {
            regular_[i] = atlas->AddFontFromFileTTF(kRegular, px, &config, ranges);
            bold_[i] = haveBold ? atlas->AddFontFromFileTTF(kBold, px, &config, kLatin) : regular_[i];
        } else {
            config.SizePixels = px;
            regular_[i] = bold_[i] = atlas->AddFontDefault(&config);
        }
    }
}

ImFont* UiFonts::Pick(float pixels, bool bold) const {
    const auto& set = bold ? bold_ : regular_;
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i] >= pixels * 0.9f && set[i]) return set[i];
    return set.back();
}

}  // namespace platform
