// F11 in a real window: the size the game lays out for is the size the window
// really has, going fullscreen and coming back. Run on an X server of its own
// (xvfb-run, no window manager: where the desktop fullscreen mode reported the
// display's size and left the window as it was).
#include "platform/window/sdl/GameWindow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/Screen.h"
#include "platform/window/sdl/WindowOptions.h"
#include "support/Programs.h"

using namespace platform;

namespace {
// The X server's own word on the window's size (xwininfo), when it can be had.
bool ServerSize(int& width, int& height) {
    if (!programs::OnPath("xwininfo")) return false;
    FILE* out = popen("xwininfo -name 'Gobble Arena' 2>/dev/null", "r");
    if (!out) return false;
    width = height = -1;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        std::sscanf(line, "  Width: %d", &width);
        std::sscanf(line, "  Height: %d", &height);
    }
    pclose(out);
    return width > 0 && height > 0;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

void ExpectSize(GameWindow& window, int width, int height, const char* when) {
    Settle();
    window.SyncSize();
    EXPECT_EQ(Screen::width(), width) << when;
    EXPECT_EQ(Screen::height(), height) << when;
    int w = 0, h = 0;
    if (ServerSize(w, h)) {
        EXPECT_EQ(w, width) << when << ": the window the server draws";
        EXPECT_EQ(h, height) << when << ": the window the server draws";
    }
}
}  // namespace

// Runs on the display xvfb-run gives it (below); skipped in the plain suite.
TEST(GameWindowOnDisplay, DISABLED_FullscreenAndBackFollowTheWindowsRealSize) {
    WindowOptions options;
    options.size = "800x600";
    options.vsync = false;
    GameWindow window;
    ASSERT_TRUE(window.Open(options, false));
    ExpectSize(window, 800, 600, "opened");
    window.ToggleFullscreen();
    ExpectSize(window, 1280, 720, "after F11");
    window.ToggleFullscreen();
    ExpectSize(window, 800, 600, "after F11 again");
    window.Close();
}

TEST(GameWindowTest, F11GoesFullscreenAndBackOnADisplayWithoutAWindowManager) {
    if (!programs::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto log = std::filesystem::temp_directory_path() / ("gobble-window-" + std::to_string(getpid()));
    const int rc = programs::Run({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", self,
                                  "--gtest_also_run_disabled_tests", "--gtest_filter=GameWindowOnDisplay.*"},
                                 std::chrono::seconds(60), log);
    EXPECT_EQ(rc, 0) << programs::Slurp(log);
    std::filesystem::remove(log);
}
