// The menu in a window with the cross-promotion on: a real server on
// 127.0.0.1 serves the catalogue, an icon and a video; the picture must show
// the widget in the lower-left corner playing the video.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/media/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/LoopbackServer.h"
#include "support/TestMedia.h"

namespace {
namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 360;

struct Counted {
    std::atomic<int> catalogue{0}, media{0};
};

TEST(CrossPromotionScreenshotTest, MenuShowsTheWidgetPlayingTheVideo) {
    if (!ChildProcess::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (!fs::exists(ChildProcess::Gobble())) GTEST_SKIP() << "build the gobble executable first";
    const fs::path dir = fs::temp_directory_path() / ("gobble-cp-screenshot-" + std::to_string(getpid()));
    fs::create_directories(dir);

    LoopbackServer server;
    Counted counted;
    const std::string video = TestMedia::Mp4(160, 120, 24, 12), icon = TestMedia::Png(96, 96, 30);
    server.http.Get("/games.json",
                    [&](const httplib::Request&, httplib::Response& res) {
                        ++counted.catalogue;
                        const std::string base = server.Url("/");
                        res.set_content(R"({"HostingUrl": ")" + base + R"(", "Games": [
            {"Name": "Gobble Arena", "PlayStoreBundle": "com.halvorn.gobblearena", "WidgetRefreshRate": 20,
             "AdvertisedGamesAndroid": [{"gameName": "Reef Run"}, {"gameName": "Moon Miner"}]},
            {"Name": "Reef Run", "PlayStoreBundle": "com.maker.reef", "IconName": "reef.png",
             "VideoIconUrl": ")" + base + R"(reef.mp4"},
            {"Name": "Moon Miner", "PlayStoreBundle": "com.maker.moon", "IconName": "moon.png"}]})",
                                        "application/json");
                    });
    server.http.Get("/reef.mp4", [&](const httplib::Request&, httplib::Response& res) {
        ++counted.media;
        res.set_content(video, "video/mp4");
    });
    server.http.Get("/icons/moon.png", [&](const httplib::Request&, httplib::Response& res) {
        ++counted.media;
        res.set_content(icon, "image/png");
    });
    server.Start();

    const fs::path png = dir / "menu.png";
    // Under a second of game time: the stand-in menu starts a match after one.
    const int rc =
        ChildProcess::Run({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", ChildProcess::Gobble().string(),
                           "--screenshot", png.string(), "--scene", "main", "--frames", "50", "--window",
                           std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                           (dir / "data").string(), "--catalogue-url", server.Url("/games.json")},
                          std::chrono::seconds(120));
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(counted.catalogue.load(), 1);
    EXPECT_EQ(counted.media.load(), 1) << "only the first game's video is fetched";
    const auto picture = Bitmap::Load(png.string());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, kWidth);

    // The video's gradient fills the widget's media area in the lower left
    // (rows top to bottom in the file): many colours, none of them the menu's
    // flat background. The rest of the screen is left alone.
    auto at = [&](int x, int y) { return &picture->rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4]; };
    const std::uint8_t* background = at(kWidth / 2, kHeight / 2);
    std::set<int> colours;
    int flat = 0, total = 0;
    for (int y = kHeight - 85; y < kHeight - 35; ++y)
        for (int x = 20; x < 125; ++x, ++total) {
            const std::uint8_t* p = at(x, y);
            colours.insert(p[0] >> 3 << 10 | p[1] >> 3 << 5 | p[2] >> 3);
            if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) +
                    std::abs(p[2] - background[2]) <
                12)
                ++flat;
        }
    EXPECT_GT(colours.size(), 60u) << "no video picture in the widget";
    EXPECT_LT(flat, total / 20) << "the widget's media area shows the background";
    const std::uint8_t* farRight = at(kWidth - 40, kHeight - 40);
    EXPECT_LT(std::abs(farRight[1] - background[1]), 12) << "the widget stays in its corner";
    if (std::getenv("GOBBLE_KEEP_SCREENSHOTS"))
        fs::copy_file(png, fs::path(std::getenv("GOBBLE_KEEP_SCREENSHOTS")) / "cross-promotion-menu.png",
                      fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
}
}  // namespace
