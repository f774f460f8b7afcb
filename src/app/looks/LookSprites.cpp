#include "app/looks/LookSprites.h"

#include <algorithm>
#include <cmath>

#include "app/looks/HeroLooks.h"
#include "game/EnumValues.h"
#include "platform/engine/Resources.h"

using namespace platform;

namespace {
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Put(Texture& t, int x, int y, float r, float g, float b, float a) {
    const auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    t.rgba[i] = Byte(r);
    t.rgba[i + 1] = Byte(g);
    t.rgba[i + 2] = Byte(b);
    t.rgba[i + 3] = Byte(a);
}

// Coverage of a pixel by the shape, from a signed distance in pixels:
// a one-pixel soft edge keeps small sprites smooth.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }
}  // namespace

Texture LookSprites::Arrow() {
    Texture t{"arrow", kArrowSize, kArrowSize, std::vector<std::uint8_t>(kArrowSize * kArrowSize * 4, 0)};
    const float s = static_cast<float>(kArrowSize);
    // A chevron-backed triangle pointing to the top row, with a dark rim.
    const Vec2 tip{s / 2, 4}, left{6, s - 10}, right{s - 6, s - 10}, notch{s / 2, s - 22};
    auto edge = [](Vec2 a, Vec2 b, Vec2 p) {  // distance to the left of a->b, outward positive
        const Vec2 d = glm::normalize(b - a);
        return (p.x - a.x) * d.y - (p.y - a.y) * d.x;
    };
    for (int y = 0; y < kArrowSize; ++y)
        for (int x = 0; x < kArrowSize; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Inside means on the inner side of all four edges of the arrowhead.
            const float d = std::max(
                {-edge(tip, left, p), -edge(left, notch, p), -edge(notch, right, p), -edge(right, tip, p)});
            const float fill = Cover(d + 3.0f), rim = Cover(d);
            const float shade = fill > 0 ? 1.0f : 0.15f;
            Put(t, x, y, shade, shade, shade, std::max(fill, rim * 0.8f));
        }
    return t;
}

Texture LookSprites::Swatch(const std::string& name, float r, float g, float b) {
    Texture t{name, kSwatchSize, kSwatchSize, std::vector<std::uint8_t>(kSwatchSize * kSwatchSize * 4, 0)};
    const float c = static_cast<float>(kSwatchSize) / 2, radius = c - 2;
    for (int y = 0; y < kSwatchSize; ++y)
        for (int x = 0; x < kSwatchSize; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) - radius;
            // A light from the upper left makes the swatch read as a ball of paint.
            const float light = 1.0f + 0.25f * (c - static_cast<float>(x + y) / 2) / c;
            const bool rim = d > -3;
            Put(t, x, y, rim ? 1 : r * light, rim ? 1 : g * light, rim ? 1 : b * light, Cover(d));
        }
    return t;
}

void LookSprites::RegisterAll() {
    Resources::RegisterTexture(Arrow());
    for (DinoType hero : EnumValues::heroes)
        for (int i = 0; i < HeroLooks::kSkins; ++i) {
            const Color c = HeroLooks::SkinColor(hero, i);
            Resources::RegisterTexture(Swatch(ToString(hero) + "_skin" + std::to_string(i), c.r, c.g, c.b));
        }
}
