// Sprites drawn by code at start-up: the off-screen arrow (white, pointing up
// at zero turn, so the bot's colour tints it) and a round swatch per hero
// skin ("<Hero>_skin<i>") for the skin buttons.
#pragma once
#include <string>

namespace platform {
struct Texture;
}  // namespace platform

class LookSprites {
public:
    static constexpr int kArrowSize = 64;
    static constexpr int kSwatchSize = 64;

    static void RegisterAll();
    static platform::Texture Arrow();
    static platform::Texture Swatch(const std::string& name, float r, float g, float b);
};
