// How the window back end runs: the window's size, and the screenshot mode
// that renders a fixed number of frames at the headless frame length, writes
// the last one as a PNG and exits (what the screenshot tests and the README
// pictures use).
#pragma once
#include <charconv>
#include <string>
#include <string_view>

namespace platform {

struct WindowOptions {
    std::string size;          // "WxH"; empty: 1280x720
    std::string screenshot;    // PNG to write; empty: play
    int frames = 0;            // frames before the screenshot; 0: kScreenshotFrames
    bool stats = false;        // the frame-time overlay from the start (F3 toggles it)
    std::string record;        // input recording to write; frames then run at the headless length
    std::string recordHeader;  // the recording's first lines (seed, start)
    bool vsync = true;
    bool fullscreen = false;
    int fpsLimit = -1;  // frames a second at most; 0: no cap; -1: the display's rate (FramePacer)

    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    static constexpr int kScreenshotFrames = 120;
    static constexpr int kMinSide = 64, kMaxSide = 8192;

    // "1920x1080" into width and height; false (and both untouched) for
    // anything else, sides outside kMinSide..kMaxSide included.
    static bool ParseSize(std::string_view text, int& width, int& height) {
        const std::size_t x = text.find_first_of("xX");
        if (x == std::string_view::npos) return false;
        int w = 0, h = 0;
        const auto a = std::from_chars(text.data(), text.data() + x, w);
        const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
        if (a.ec != std::errc{} || a.ptr != text.data() + x || b.ec != std::errc{} ||
            b.ptr != text.data() + text.size())
            return false;
        if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
        width = w;
        height = h;
        return true;
    }
};

}  // namespace platform
