#include "app/looks/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/render/Color.h"

using namespace platform;

namespace {
// Colour and coverage of one pixel, from the pixel's centre in 0..1 across the sprite.
using Shader = std::function<Color(Vec2)>;

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Texture Draw(const std::string& name, int width, int height, const Shader& shade) {
    Texture t{name, width, height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows run top to bottom in the texture; shaders think with y up.
            const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                         1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            const Color c = shade(p);
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4;
            t.rgba[i] = Byte(c.r);
            t.rgba[i + 1] = Byte(c.g);
            t.rgba[i + 2] = Byte(c.b);
            t.rgba[i + 3] = Byte(c.a);
        }
    return t;
}

// Coverage from a signed distance in sprite units, soft over about a pixel of a 64-pixel sprite.
float Cover(float d) { return std::clamp(0.5f - d * 64.0f, 0.0f, 1.0f); }
float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
float Box(Vec2 p, Vec2 lo, Vec2 hi) {
    const Vec2 d = glm::max(lo - p, p - hi);
    return std::max(d.x, d.y);
}
Color Over(Color base, Color top, float cover) {
    const float a = top.a * cover;
    const float out = a + base.a * (1 - a);
    if (out <= 0) return {0, 0, 0, 0};
    auto mix = [&](float b, float t) { return (t * a + b * base.a * (1 - a)) / out; };
    return {mix(base.r, top.r), mix(base.g, top.g), mix(base.b, top.b), out};
}

Color Coin(Vec2 p) {
    Color c{0, 0, 0, 0};
    c = Over(c, {0.78f, 0.50f, 0.05f, 1}, Cover(Circle(p, {0.5f, 0.5f}, 0.46f)));
    c = Over(c, {1.0f, 0.82f, 0.22f, 1}, Cover(Circle(p, {0.5f, 0.5f}, 0.38f)));
    // A raised "P" of points, darker than the face.
    const float stem = Box(p, {0.38f, 0.26f}, {0.47f, 0.74f});
    const float bowl = std::max(Circle(p, {0.52f, 0.60f}, 0.14f), -Circle(p, {0.52f, 0.60f}, 0.06f));
    c = Over(c, {0.78f, 0.50f, 0.05f, 1}, Cover(std::min(stem, std::max(bowl, 0.38f - p.x))));
    return c;
}

Color Lock(Vec2 p) {
    Color c{0, 0, 0, 0};
    const float shackle = std::max(Circle(p, {0.5f, 0.58f}, 0.22f), -Circle(p, {0.5f, 0.58f}, 0.12f));
    c = Over(c, {0.85f, 0.87f, 0.92f, 1}, Cover(std::max(shackle, 0.5f - p.y)));
    c = Over(c, {0.15f, 0.16f, 0.22f, 1}, Cover(Box(p, {0.16f, 0.08f}, {0.84f, 0.56f}) - 0.04f));
    c = Over(c, {1.0f, 0.82f, 0.22f, 1}, Cover(Box(p, {0.22f, 0.14f}, {0.78f, 0.50f}) - 0.03f));
    c = Over(c, {0.15f, 0.16f, 0.22f, 1}, Cover(Circle(p, {0.5f, 0.35f}, 0.07f)));
    return c;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

Color Tick(Vec2 p) {
    const float d =
        std::min(Segment(p, {0.18f, 0.52f}, {0.42f, 0.26f}), Segment(p, {0.42f, 0.26f}, {0.84f, 0.78f}));
    return Over({0, 0, 0, 0}, {0.20f, 0.80f, 0.36f, 1}, Cover(d - 0.09f));
}

Color Ring(Vec2 p) {
    const float d = std::abs(Circle(p, {0.5f, 0.5f}, 0.44f)) - 0.05f;
    return Over({0, 0, 0, 0}, {1.0f, 0.82f, 0.22f, 1}, Cover(d));
}

Color Speaker(Vec2 p, bool on) {
    Color c{0, 0, 0, 0};
    const Color ink{1, 1, 1, 1};
    c = Over(c, ink, Cover(Box(p, {0.16f, 0.38f}, {0.32f, 0.62f})));
    // The cone: wider to the right.
    const float cone =
        std::max({0.32f - p.x, p.x - 0.52f, std::abs(p.y - 0.5f) - (0.12f + (p.x - 0.32f) * 1.3f)});
    c = Over(c, ink, Cover(cone));
    if (on) {
        for (float r : {0.18f, 0.30f}) {
            const float arc = std::max(std::abs(Circle(p, {0.50f, 0.5f}, r)) - 0.035f, 0.56f - p.x);
            c = Over(c, ink, Cover(arc));
        }
    } else {
        const float cross =
            std::min(Segment(p, {0.62f, 0.36f}, {0.86f, 0.64f}), Segment(p, {0.62f, 0.64f}, {0.86f, 0.36f}));
        c = Over(c, {1.0f, 0.40f, 0.35f, 1}, Cover(cross - 0.04f));
    }
    return c;
}

// A loading picture: a sky in one of three moods with a big green gobbler
// about to eat a smaller one. Worked out in units of the picture's height
// (x runs to 16/9), so circles stay round.
Color Loading(Vec2 uv, int k, float aspect, float texelsHigh) {
    static const Color tops[] = {
        {0.98f, 0.62f, 0.30f, 1}, {0.30f, 0.70f, 0.95f, 1}, {0.55f, 0.35f, 0.85f, 1}};
    static const Color bottoms[] = {
        {0.55f, 0.20f, 0.45f, 1}, {0.10f, 0.30f, 0.60f, 1}, {0.12f, 0.10f, 0.30f, 1}};
    // The scene is laid out for 16:9; a narrower screen shows its middle.
    const Vec2 p{(uv.x - 0.5f) * aspect + 0.5f * 16.0f / 9.0f, uv.y};
    // Coverage over about one texel.
    auto cover = [texelsHigh](float d) { return std::clamp(0.5f - d * texelsHigh, 0.0f, 1.0f); };
    const Color& a = tops[k];
    const Color& b = bottoms[k];
    Color c{b.r + (a.r - b.r) * p.y, b.g + (a.g - b.g) * p.y, b.b + (a.b - b.b) * p.y, 1};
    c = Over(c, {0.12f, 0.45f, 0.22f, 1}, cover(p.y - 0.28f));  // the ground
    const Vec2 big{0.62f + 0.12f * static_cast<float>(k), 0.48f};
    // The mouth: a wedge cut out of the big one, facing the small one.
    const Vec2 q = p - big;
    const float mouth = (std::abs(q.y) - q.x * 0.55f) / std::sqrt(1 + 0.55f * 0.55f);
    c = Over(c, {0.40f, 0.82f, 0.52f, 1}, cover(std::max(Circle(p, big, 0.2f), -mouth)));
    for (float dx : {-0.05f, 0.05f}) {  // two eyes on top, looking at the snack
        c = Over(c, {1, 1, 1, 1}, cover(Circle(p, big + Vec2{dx, 0.2f}, 0.05f)));
        c = Over(c, {0.1f, 0.1f, 0.1f, 1}, cover(Circle(p, big + Vec2{dx + 0.018f, 0.2f}, 0.022f)));
    }
    c = Over(c, {0.95f, 0.35f, 0.40f, 1}, cover(Circle(p, big + Vec2{0.34f, -0.08f}, 0.075f)));
    return c;
}
}  // namespace

std::vector<std::string> MenuSprites::LoadingPictures() {
    std::vector<std::string> names;
    for (int k = 0; k < kLoadingPictures; ++k) names.push_back("loading" + std::to_string(k));
    return names;
}

void MenuSprites::RegisterAll() {
    Resources::RegisterTexture(Draw("coin", 64, 64, Coin));
    Resources::RegisterTexture(Draw("lock", 64, 64, Lock));
    Resources::RegisterTexture(Draw("tick", 64, 64, Tick));
    Resources::RegisterTexture(Draw("skin_frame", 64, 64, Ring));
    Resources::RegisterTexture(Draw("sound_on", 64, 64, [](Vec2 p) { return Speaker(p, true); }));
    Resources::RegisterTexture(Draw("sound_off", 64, 64, [](Vec2 p) { return Speaker(p, false); }));
    const auto names = LoadingPictures();
    for (int k = 0; k < kLoadingPictures; ++k)
        Resources::RegisterTexture(Draw(names[static_cast<std::size_t>(k)], 320, 180,
                                        [k](Vec2 p) { return Loading(p, k, 16.0f / 9.0f, 180); }));
}

std::string MenuSprites::LoadingPictureAt(int k, int width, int height) {
    // Screens larger than this are rare, and the picture is soft enough to scale up.
    constexpr int kLargest = 2160;
    k = std::clamp(k, 0, kLoadingPictures - 1);
    if (height > kLargest) {
        width = width * kLargest / height;
        height = kLargest;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string name =
        "loading" + std::to_string(k) + "@" + std::to_string(width) + "x" + std::to_string(height);
    static std::set<std::string> drawn;
    if (drawn.insert(name).second) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const auto texels = static_cast<float>(height);
        Resources::RegisterTexture(
            Draw(name, width, height, [k, aspect, texels](Vec2 p) { return Loading(p, k, aspect, texels); }));
    }
    return name;
}
