// The menu in a window with the cross-promotion on: a real server on
// 127.0.0.1 serves the catalogue, an icon and videos; the pictures must show
// the widget in the lower-left corner playing the video, and the window a tap
// opens over the menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "platform/media/Bitmap.h"
#include "support/LoopbackServer.h"
#include "support/Programs.h"
#include "support/TestMedia.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

// The pixel boxes in the tests are measured in a window of this size, so a change here moves all
// of them.
constexpr int kWidth = 640, kHeight = 360;

// Serves the catalogue and media from this process, runs the game under a virtual display, and
// judges it in two ways: by the requests counted and by the colours found in the screenshot.
class CrossPromotionScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!programs::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
        if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("gobble-cp-screenshot-" + std::to_string(getpid()));
        fs::create_directories(dir);
        server.http.Get("/games.json", [this](const httplib::Request&, httplib::Response& res) {
            ++catalogue;
            // Asked for at request time, because the routes are registered before the server
            // starts. The first entry is the game itself and names the two it advertises; of
            // those, the first has videos and the second just an icon.
            const std::string base = server.Url("/");
            res.set_content(R"({"HostingUrl": ")" + base + R"(", "Games": [
                {"Name": "Gobble Arena", "PlayStoreBundle": "com.halvorn.gobblearena", "WidgetRefreshRate": 20,
                 "AdvertisedGamesAndroid": [{"gameName": "Reef Run"}, {"gameName": "Moon Miner"}]},
                {"Name": "Reef Run", "PlayStoreBundle": "com.maker.reef", "IconName": "reef.png",
                 "Description": "Dive, dodge and race the tide in a reef full of surprises.",
                 "VideoIconUrl": ")" +
                                base + R"(reef.mp4", "VideoInterstitialUrl": ")" + base + R"(reef-full.mp4"},
                {"Name": "Moon Miner", "PlayStoreBundle": "com.maker.moon", "IconName": "moon.png"}]})",
                            "application/json");
        });
        // One route answers for both the small and the full video with the same bytes, so the
        // count tells how many were fetched, not which.
        server.http.Get(R"(/(reef|reef-full)\.mp4)", [this](const httplib::Request&, httplib::Response& res) {
            ++media;
            res.set_content(video, "video/mp4");
        });
        server.http.Get("/icons/moon.png", [this](const httplib::Request&, httplib::Response& res) {
            ++media;
            res.set_content(icon, "image/png");
        });
        server.Start();
    }
    void TearDown() override {
        // TearDown runs even when SetUp skipped, and then dir was never set.
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The menu after `frames` frames, with the catalogue served or not, and an input script.
    std::optional<Bitmap> Take(const std::string& name, int frames, bool withCatalogue,
                               const std::string& script = {}) {
        const fs::path png = dir / (name + ".png");
        // The -a option lets xvfb-run pick a free display number. The data folder is named after
        // the picture, so a second run in the same test cannot find anything the first one saved.
        std::vector<std::string> args{"xvfb-run",
                                      "-a",
                                      "-s",
                                      "-screen 0 1280x720x24",
                                      programs::Gobble().string(),
                                      "--screenshot",
                                      png.string(),
                                      "--scene",
                                      "main",
                                      "--frames",
                                      std::to_string(frames),
                                      "--window",
                                      std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                      "--data-dir",
                                      (dir / ("data-" + name)).string()};
        if (withCatalogue) args.insert(args.end(), {"--catalogue-url", server.Url("/games.json")});
        if (!script.empty()) {
            // The temporary stream closes at the end of this statement, so the script is
            // completely on disk before the game starts.
            std::ofstream(dir / (name + ".script")) << script;
            args.insert(args.end(), {"--input-script", (dir / (name + ".script")).string()});
        }
        EXPECT_EQ(programs::Run(args, std::chrono::seconds(120)), 0) << name;
        // Copies the picture out for a person to look at, since TearDown deletes the folder it was
        // made in.
        if (const char* keep = std::getenv("GOBBLE_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / ("cross-promotion-" + name + ".png"),
                          fs::copy_options::overwrite_existing);
        return Bitmap::Load(png.string());
    }

    // Colours in a box (pixels from the lower left) and how many are the given one.
    struct Region {
        std::size_t colours = 0;
        int matching = 0, total = 0;
    };
    // The box includes x0 and y0 but not x1 and y1. Without a colour to compare, matching stays 0.
    static Region Look(const Bitmap& b, int x0, int y0, int x1, int y1, const std::uint8_t* like = nullptr) {
        std::set<int> colours;
        Region r;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++r.total) {
                // Rows are stored from the top while y counts from the bottom: in a picture 360
                // high, y = 0 reads row 359.
                const std::uint8_t* p =
                    &b.rgba[(static_cast<std::size_t>(b.height - 1 - y) * b.width + x) * 4];
                // Keeps the upper 5 bits of each channel, so tiny differences in shade do not
                // count as new colours. For example 250, 199, 64 becomes 31, 24, 8 and packs into
                // 32520.
                colours.insert(p[0] >> 3 << 10 | p[1] >> 3 << 5 | p[2] >> 3);
                // The three channel differences are added up: against 250, 199, 64 a pixel of 240,
                // 190, 60 differs by 10 + 9 + 4 = 23 and still matches, while a sum of 24 does
                // not.
                if (like &&
                    std::abs(p[0] - like[0]) + std::abs(p[1] - like[1]) + std::abs(p[2] - like[2]) < 24)
                    ++r.matching;
            }
        r.colours = colours.size();
        return r;
    }

    fs::path dir;
    LoopbackServer server;
    // Atomic because the request handlers run on the server's threads while the test reads the
    // counts on its own.
    std::atomic<int> catalogue{0}, media{0};
    const std::string video = TestMedia::Mp4(160, 120, 24, 12), icon = TestMedia::Png(96, 96, 30);
};

TEST_F(CrossPromotionScreenshotTest, MenuShowsTheWidgetPlayingTheVideoOnlyWhenConfigured) {
    const auto with = Take("widget", 60, true);
    ASSERT_TRUE(with);
    ASSERT_EQ(with->width, kWidth);
    EXPECT_EQ(catalogue.load(), 1);
    EXPECT_EQ(media.load(), 1) << "only the first game's video is fetched";
    // The widget's frame in the lower left above the mode button, the video's gradient inside it.
    constexpr std::uint8_t gold[3] = {250, 199, 64};
    // The box is 86 by 10, or 860 pixels, so nearly half of it must be the frame's colour.
    EXPECT_GT(Look(*with, 10, 70, 96, 80, gold).matching, 400) << "no widget frame";
    EXPECT_GT(Look(*with, 16, 86, 90, 128).colours, 60u) << "no video picture in the widget";

    // The control picture: the same two boxes must now fail to show the frame and the video, which
    // proves that the menu's own artwork cannot satisfy the checks above.
    const auto without = Take("plain", 60, false);
    ASSERT_TRUE(without);
    // The counter runs on from the first picture, so a total still at 1 means this run added no
    // request.
    EXPECT_EQ(catalogue.load(), 1) << "no address configured: nothing is requested";
    EXPECT_LT(Look(*without, 10, 70, 96, 80, gold).matching, 20) << "a widget without a catalogue";
    EXPECT_LT(Look(*without, 16, 86, 90, 128).colours, 20u);
}

TEST_F(CrossPromotionScreenshotTest, TappingTheWidgetOpensTheWindowOverTheMenu) {
    // The press comes at frame 100, leaving time for the catalogue and the widget to arrive, and
    // the remaining 50 frames let the window open and its video load.
    const auto shot = Take("window", 150, true, "@100 press MenuCanvas/Main/CPWidget/Widget\n");
    ASSERT_TRUE(shot);
    EXPECT_EQ(media.load(), 2) << "the small video, then the window's full one";
    // The window's panel covers the middle, with the video in it.
    constexpr std::uint8_t panel[3] = {31, 33, 41};
    // 360 by 30 is 10800 pixels, and a little under half must be the panel's colour. The next box
    // lies around the middle of the window, where a flat panel without a video would show few
    // colours.
    EXPECT_GT(Look(*shot, 140, 60, 500, 90, panel).matching, 5000) << "no window panel";
    EXPECT_GT(Look(*shot, 250, 170, 390, 230).colours, 60u) << "no video in the window";
}
}  // namespace
