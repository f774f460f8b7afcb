// The size of the screen in pixels. The window back end sets it from the
// window; headless runs keep a fixed 1280 x 720 so that layouts, projections
// and scale factors are the same on every machine.
#pragma once

namespace platform {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // Sizes below one pixel are taken as one: a minimised window must not
    // turn aspect ratios and scale factors into divisions by zero.
    static void SetSize(int w, int h) {
        width_ = w < 1 ? 1 : w;
        height_ = h < 1 ? 1 : h;
    }
    static void SetDpi(float d) { dpi_ = d > 0 ? d : 96.0f; }
    static void ResetToHeadless() {
        SetSize(kHeadlessWidth, kHeadlessHeight);
        dpi_ = 96.0f;
    }

    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;

private:
    static inline int width_ = kHeadlessWidth;
    static inline int height_ = kHeadlessHeight;
    static inline float dpi_ = 96.0f;
};

}  // namespace platform
