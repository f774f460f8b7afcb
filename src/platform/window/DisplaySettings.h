// The display settings a player picks in the game (fullscreen, vsync, window
// size, text size): what the window runs with now, and what is remembered in
// the preference store under keys of the game's own. The command line can
// override them for one run (Override) without storing anything; a change
// from the settings panel is stored and reaches the window on its next frame.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

struct DisplaySettings {
    bool fullscreen = false;
    bool vsync = true;
    int width = 1280, height = 720;
    int textPercent = 100;

    static constexpr std::string_view kFullscreenKey = "gobble.display.fullscreen";
    static constexpr std::string_view kVsyncKey = "gobble.display.vsync";
    static constexpr std::string_view kWindowSizeKey = "gobble.display.windowSize";  // "WxH"
    static constexpr std::string_view kTextSizeKey = "gobble.display.textSize";      // percent

    struct Size {
        int width, height;
    };
    static constexpr std::array<Size, 4> kWindowSizes{{{800, 600}, {1280, 720}, {1600, 900}, {1920, 1080}}};
    static constexpr std::array<int, 3> kTextPercents{100, 125, 150};

    // From the store; values that are not one of the choices give the default.
    static void Load();
    static const DisplaySettings& Current();
    static void Override(const DisplaySettings& forThisRun);

    // Each stores its own key only and tells the window.
    static void SetFullscreen(bool on);
    static void SetVsync(bool on);
    static void SetWindowSize(int width, int height);
    static void SetTextPercent(int percent);

    // True once after any change: the window applies what differs.
    static bool TakeChange();

    static std::string SizeText(int width, int height);  // "1280x720"
};

}  // namespace platform
