// The splash and the menu as a player sees them, drawn by `gobble
// --screenshot` under xvfb-run: a bar that fills, the title, the hero on its
// stand, the PLAY button and the balance, where a player looks for them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/looks/HeroLooks.h"
#include "app/menu/MenuWidgets.h"
#include "support/Programs.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;
constexpr int kWidth = 640, kHeight = 360;

class MenuScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!programs::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
        if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
        dir_ = fs::temp_directory_path() / ("gobble-menu-shots-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Top-left origin, as the PNG is stored.
    bool Take(const std::string& scene, int frames) {
        const fs::path png = dir_ / (scene + ".png");
        const int rc =
            programs::Run({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", programs::Gobble().string(),
                           "--screenshot", png.string(), "--scene", scene, "--frames", std::to_string(frames),
                           "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                           (dir_ / ("data-" + scene)).string()},
                          std::chrono::seconds(120));
        if (rc != 0) return false;
        int w = 0, h = 0, channels = 0;
        unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
        if (!data || w != kWidth || h != kHeight) return false;
        rgb_.assign(data, data + static_cast<std::size_t>(w * h * 3));
        stbi_image_free(data);
        return true;
    }
    Color At(int x, int y) const {
        const auto i = static_cast<std::size_t>(y * kWidth + x) * 3;
        return {rgb_[i] / 255.0f, rgb_[i + 1] / 255.0f, rgb_[i + 2] / 255.0f};
    }
    static bool Near(Color a, Color b, float tolerance = 0.08f) {
        return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
               std::fabs(a.b - b.b) < tolerance;
    }
    // Pixels of colour c in the box, given as fractions of the picture from the top left.
    int Count(Color c, float x0, float y0, float x1, float y1, float tolerance = 0.08f) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x)
                if (Near(At(x, y), c, tolerance)) ++n;
        return n;
    }
    static int Area(float x0, float y0, float x1, float y1) {
        return static_cast<int>((x1 - x0) * kWidth * (y1 - y0) * kHeight);
    }

    fs::path dir_;
    std::vector<unsigned char> rgb_;
};

TEST_F(MenuScreenshotTest, TheSplashShowsTheTitleAndABarPartlyFilled) {
    ASSERT_TRUE(Take("splash", 100));  // about a third of the way
    const Color white{1, 1, 1, 1};
    EXPECT_GT(Count(white, 0.2f, 0.25f, 0.8f, 0.45f, 0.05f), 1500) << "no title";
    // The bar's row: filled from the left, not yet to the end.
    int filled = 0, first = kWidth, last = -1;
    const int y = kHeight / 2 + 60;  // the bar sits 120 reference units under the centre
    for (int x = 0; x < kWidth; ++x)
        if (Near(At(x, y), MenuLook::kPlay, 0.1f)) {
            ++filled;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    EXPECT_GT(filled, 50) << "no bar";
    EXPECT_LT(filled, 200) << "the bar is full too early";
    EXPECT_NEAR(first, kWidth / 2 - 158, 6) << "the bar fills from its left end";
}

TEST_F(MenuScreenshotTest, TheMenuShowsTheHeroThePlayButtonAndTheBalance) {
    ASSERT_TRUE(Take("main", 40));
    // PLAY at the bottom centre, large and orange.
    EXPECT_GT(Count(MenuLook::kPlay, 0.38f, 0.8f, 0.62f, 0.96f), Area(0.38f, 0.8f, 0.62f, 0.96f) / 2);
    // The hero in the middle, in its first skin.
    const Color skin = HeroLooks::SkinColor(DinoType::Drinker, 0);
    EXPECT_GT(Count(skin, 0.42f, 0.3f, 0.58f, 0.6f, 0.12f), 600) << "no hero on the stand";
    // The coin of the balance at the upper left.
    EXPECT_GT(Count(MenuLook::kGold, 0.02f, 0.02f, 0.08f, 0.1f, 0.12f), 40) << "no coin";
    // Mode and map buttons either side of PLAY.
    EXPECT_GT(Count(MenuLook::kBlue, 0.17f, 0.83f, 0.36f, 0.93f), Area(0.17f, 0.83f, 0.36f, 0.93f) / 2);
    EXPECT_GT(Count(MenuLook::kBlue, 0.64f, 0.83f, 0.83f, 0.93f), Area(0.64f, 0.83f, 0.83f, 0.93f) / 2);
}
}  // namespace
