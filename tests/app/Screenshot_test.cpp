// The window back end end to end: `gobble --screenshot` on every map under
// xvfb-run with Mesa's software renderer, and a look at the picture. A match
// that draws nothing, draws only sky, loses its ground, its props or its
// characters fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/content/Templates.h"
#include "app/looks/HeroLooks.h"
#include "app/looks/SceneryLooks.h"
#include "match/name.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/Programs.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 360;
// Past the countdown, with the autopilot eating: ranking, labels and the
// player's growth are all on screen by then.
constexpr int kFrames = 360;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    Color At(int x, int y) const {
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f};
    }
};

using programs::Gobble;
using programs::OnPath;
using programs::Slurp;

Vec3 Chroma(Color c) {
    const float s = c.r + c.g + c.b;
    return s > 1e-3f ? Vec3{c.r, c.g, c.b} / s : Vec3{1 / 3.0f, 1 / 3.0f, 1 / 3.0f};
}
float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }
bool SameHue(Color a, Color b, float tolerance) { return glm::length(Chroma(a) - Chroma(b)) < tolerance; }

class ScreenshotTest : public EngineFixture, public ::testing::WithParamInterface<Map> {
protected:
    static void SetUpTestSuite() {
        if (!OnPath("xvfb-run")) return;
        dir_ = fs::temp_directory_path() / ("gobble-screenshots-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    static void TearDownTestSuite() {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    Picture Take(Map map) {
        const std::string name = ToString(map);
        const fs::path png = dir_ / (name + ".png");
        const int rc =
            programs::Run({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", Gobble().string(), "--screenshot",
                           png.string(), "--scene", name, "--frames", std::to_string(kFrames), "--seed", "3",
                           "--autoplay", "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                           "--data-dir", (dir_ / ("data-" + name)).string()},
                          std::chrono::seconds(240));
        EXPECT_EQ(rc, 0) << "gobble --screenshot failed on " << name;
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(png.string().c_str(), &p.width, &p.height, &channels, 3);
        if (!data) return p;
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
        stbi_image_free(data);
        return p;
    }

    // The label colours the characters take, as the "name" template carries them.
    std::vector<Color> LabelColors() {
        RegisterEffectTemplates();
        GameObject* label = Resources::Instantiate("name");
        auto* n = label ? label->GetComponent<name>() : nullptr;
        return n ? n->colorList : std::vector<Color>{};
    }

    static inline fs::path dir_;
};

TEST_P(ScreenshotTest, ShowsTheMapWithItsGroundPropsAndCharacters) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    if (!fs::exists(Gobble())) GTEST_SKIP() << "build the gobble executable first";
    const Map map = GetParam();
    const Picture pic = Take(map);
    ASSERT_EQ(pic.width, kWidth);
    ASSERT_EQ(pic.height, kHeight);
    const auto& pal = SceneryLooks::PaletteOf(map);

    // Not blank: many colours, none of them covering most of the picture.
    std::set<int> colours;
    std::vector<int> counts(1 << 15, 0);
    int ground = 0, colourful = 0, playerPixels = 0, labelPixels = 0, below = 0;
    const std::vector<Color> labels = LabelColors();
    ASSERT_FALSE(labels.empty());
    const Color skin = HeroLooks::SkinColor(DinoType::Drinker, 0);  // a fresh player's hero and skin
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Color c = pic.At(x, y);
            const int key = static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 |
                            static_cast<int>(c.b * 31);
            colours.insert(key);
            ++counts[static_cast<std::size_t>(key)];
            for (const Color& l : labels)
                if (std::fabs(c.r - l.r) < 0.02f && std::fabs(c.g - l.g) < 0.02f &&
                    std::fabs(c.b - l.b) < 0.02f)
                    ++labelPixels;
            // The world part of the screen, below the HUD's top rows.
            if (y < pic.height * 35 / 100) continue;
            ++below;
            const float b = Brightness(c) / std::max(Brightness(pal.ground), 1e-3f);
            if (SameHue(c, pal.ground, 0.035f) && b > 0.5f && b < 1.6f) ++ground;
            const bool scenery = SameHue(c, pal.ground, 0.06f) || SameHue(c, pal.wall, 0.06f) ||
                                 SameHue(c, pal.sky, 0.06f) || SameHue(c, pal.outside, 0.06f);
            if (!scenery) ++colourful;
            // The camera follows the player, who stands in the middle of the view.
            if (std::abs(x - pic.width / 2) < pic.width / 14 &&
                std::abs(y - pic.height / 2) < pic.height / 8 && SameHue(c, skin, 0.04f))
                ++playerPixels;
        }
    const int total = pic.width * pic.height;
    EXPECT_GT(colours.size(), 300u) << "a flat picture";
    EXPECT_LT(*std::max_element(counts.begin(), counts.end()), total * 6 / 10)
        << "one colour covers the picture";
    EXPECT_GT(ground, below / 10) << "the ground's colour is missing";
    EXPECT_GT(colourful, below / 50) << "no props in view";
    EXPECT_GT(playerPixels, 12) << "no player in the middle of the view";
    EXPECT_GT(labelPixels, 40) << "no characters' name labels, rings or arrows";
}

// The window only draws: a whole match played in the window (looks, drawing,
// interface and all) ends exactly as the same seed ends headless.
TEST(WindowParityTest, AWindowedMatchEndsAsTheHeadlessOne) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    if (!fs::exists(Gobble())) GTEST_SKIP() << "build the gobble executable first";
    const fs::path dir = fs::temp_directory_path() / ("gobble-parity-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Few bots, so that kills add little time and the clock ends the match
    // well inside the frames both runs play.
    constexpr int kMatchFrames = 9000;  // 150 s of 1/60 s frames
    const std::vector<std::string> match{"--scene", "Town", "--seed", "2", "--autoplay", "--bots", "4"};
    std::vector<std::string> headless{Gobble().string(), "--headless",
                                      "--seconds",       std::to_string(kMatchFrames / 60),
                                      "--data-dir",      (dir / "headless").string()};
    std::vector<std::string> windowed{"xvfb-run",
                                      "-a",
                                      "-s",
                                      "-screen 0 1280x720x24",
                                      Gobble().string(),
                                      "--screenshot",
                                      (dir / "last.png").string(),
                                      "--frames",
                                      std::to_string(kMatchFrames),
                                      "--window",
                                      "256x144",
                                      "--data-dir",
                                      (dir / "window").string()};
    headless.insert(headless.end(), match.begin(), match.end());
    windowed.insert(windowed.end(), match.begin(), match.end());
    ASSERT_EQ(programs::Run(headless, std::chrono::seconds(120), dir / "headless.txt"), 0);
    ASSERT_EQ(programs::Run(windowed, std::chrono::seconds(400), dir / "window.txt"), 0);
    const std::string expected = Slurp(dir / "headless.txt"), seen = Slurp(dir / "window.txt");
    fs::remove_all(dir);
    ASSERT_NE(expected.find("\"match_end\""), std::string::npos)
        << "the match did not end in " << kMatchFrames << " frames";
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ScreenshotTest,
                         ::testing::Values(Map::City, Map::SciFi, Map::Pirate, Map::Town),
                         [](const auto& info) { return ToString(info.param); });
}  // namespace
