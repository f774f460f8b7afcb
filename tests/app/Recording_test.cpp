// A session played in the window is written by --record and replays headless
// from --input-script to the same match result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/engine/Resources.h"
#include "support/Programs.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

// The player's session: into the match from the menu, then walking about.
constexpr const char* kSession =
    "wait 20\n"
    "press MenuCanvas/Main/PlayButton\n"
    "@400 key down W\n"
    "wait 80\n"
    "key down D\n"
    "wait 60\n"
    "key up W\n"
    "stick 0.7 -0.2\n"
    "wait 90\n"
    "stick 0 0\n"
    "key up D\n";

TEST(RecordingTest, ARecordedWindowSessionReplaysHeadlessToTheSameMatchEnd) {
    if (!programs::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
    if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
    const fs::path dir = fs::temp_directory_path() / ("gobble-recording-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A twelve-second match keeps the window's part short: with the lobby
    // (1.8 s) and the countdown (4 s) it ends some 18.5 s into the run.
    fs::copy(Resources::AssetsDir(), dir / "assets", fs::copy_options::recursive);
    {
        const fs::path settings = dir / "assets/settings/GameSettings.json";
        std::string text = programs::Slurp(settings);
        text = std::regex_replace(text, std::regex("\"GameTime\": *[0-9.]+"), "\"GameTime\": 12.0");
        std::ofstream(settings, std::ios::trunc) << text;
    }
    std::ofstream(dir / "session.txt") << kSession;
    setenv("GOBBLE_ASSETS_DIR", (dir / "assets").c_str(), 1);

    const fs::path recording = dir / "recording.txt";
    ASSERT_EQ(programs::Run({"xvfb-run",
                             "-a",
                             "-s",
                             "-screen 0 1280x720x24",
                             programs::Gobble().string(),
                             "--screenshot",
                             (dir / "last.png").string(),
                             "--frames",
                             "1300",
                             "--window",
                             "256x144",
                             "--seed",
                             "9",
                             "--scene",
                             "main",
                             "--data-dir",
                             (dir / "window").string(),
                             "--input-script",
                             (dir / "session.txt").string(),
                             "--record",
                             recording.string()},
                            std::chrono::seconds(300), dir / "window.txt"),
              0);
    ASSERT_EQ(programs::Run({programs::Gobble().string(), "--headless", "--input-script", recording.string(),
                             "--data-dir", (dir / "replay").string()},
                            std::chrono::seconds(60), dir / "replay.txt"),
              0);
    unsetenv("GOBBLE_ASSETS_DIR");
    const std::string played = programs::Slurp(dir / "window.txt"),
                      replayed = programs::Slurp(dir / "replay.txt");
    const std::string recorded = programs::Slurp(recording);
    fs::remove_all(dir);

    EXPECT_NE(recorded.find("seed 9\n"), std::string::npos);
    EXPECT_NE(recorded.find("@20 press MenuCanvas/Main/PlayButton\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("stick 0.7 -0.2\n"), std::string::npos) << recorded;
    ASSERT_NE(played.find("\"match_end\""), std::string::npos) << "the match did not end in the window";
    EXPECT_EQ(replayed, played);
}
}  // namespace
