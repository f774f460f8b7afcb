/*
 * Holds the display settings in use, reads them from PlayerPrefs and saves each one as it is set.
 * Every change passes through Publish, which updates the text scale at once and raises a flag; the
 * rest is applied by whoever polls TakeChange and reads Current. Window and text sizes are
 * accepted only from fixed lists.
 */
#include "platform/window/DisplaySettings.h"

#include <algorithm>
#include <charconv>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/TextScale.h"

namespace platform {

namespace {
DisplaySettings current;
bool changed = false;

bool OneOfTheSizes(int w, int h) {
    return std::any_of(DisplaySettings::kWindowSizes.begin(), DisplaySettings::kWindowSizes.end(),
                       [&](const DisplaySettings::Size& s) { return s.width == w && s.height == h; });
}

bool OneOfTheTextSizes(int percent) {
    const auto& p = DisplaySettings::kTextPercents;
    return std::find(p.begin(), p.end(), percent) != p.end();
}

// The scale is a factor, so 125 percent becomes 1.25.
void Publish() {
    TextScale::factor = static_cast<float>(current.textPercent) / 100.0f;
    changed = true;
}
}  // namespace

std::string DisplaySettings::SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Starts from the defaults and replaces only what was stored validly, so a damaged entry costs
// just that one setting.
void DisplaySettings::Load() {
    DisplaySettings d;
    d.fullscreen = PlayerPrefs::GetInt(kFullscreenKey, 0) != 0;
    d.vsync = PlayerPrefs::GetInt(kVsyncKey, 1) != 0;
    const std::string size = PlayerPrefs::GetString(kWindowSizeKey);
    if (const auto x = size.find('x'); x != std::string::npos) {
        int w = 0, h = 0;
        const char* end = size.data() + size.size();
        const auto a = std::from_chars(size.data(), size.data() + x, w);
        const auto b = std::from_chars(size.data() + x + 1, end, h);
        // The height must reach the end of the text, so "1280x720p" is refused, and the pair must
        // be in the list.
        if (a.ec == std::errc{} && b.ec == std::errc{} && b.ptr == end && OneOfTheSizes(w, h)) {
            d.width = w;
            d.height = h;
        }
    }
    if (const int p = PlayerPrefs::GetInt(kTextSizeKey, 100); OneOfTheTextSizes(p)) d.textPercent = p;
    Override(d);
    // Override has just raised the flag; lowering it makes TakeChange report only what changes
    // after loading.
    changed = false;
}

const DisplaySettings& DisplaySettings::Current() { return current; }

// Replaces all the settings without saving them; a later setter still saves its own value.
void DisplaySettings::Override(const DisplaySettings& forThisRun) {
    current = forThisRun;
    Publish();
}

void DisplaySettings::SetFullscreen(bool on) {
    current.fullscreen = on;
    PlayerPrefs::SetInt(kFullscreenKey, on ? 1 : 0);
    Publish();
}

void DisplaySettings::SetVsync(bool on) {
    current.vsync = on;
    PlayerPrefs::SetInt(kVsyncKey, on ? 1 : 0);
    Publish();
}

void DisplaySettings::SetWindowSize(int width, int height) {
    // A size outside the list changes nothing, saves nothing and raises no flag.
    if (!OneOfTheSizes(width, height)) return;
    current.width = width;
    current.height = height;
    PlayerPrefs::SetString(kWindowSizeKey, SizeText(width, height));
    Publish();
}

void DisplaySettings::SetTextPercent(int percent) {
    if (!OneOfTheTextSizes(percent)) return;
    current.textPercent = percent;
    PlayerPrefs::SetInt(kTextSizeKey, percent);
    Publish();
}

// Reading lowers the flag, so several changes between two calls count as one and only the first
// caller learns of them.
bool DisplaySettings::TakeChange() {
    const bool was = changed;
    changed = false;
    return was;
}

}  // namespace platform
