// The SDL window and its OpenGL 3.3 core context: resizable, high-DPI aware
// (the screen size the game sees is the drawable's pixels), fullscreen on
// F11, vsync when asked. Hidden windows render just the same, which is how
// screenshots are taken without anything popping up.
//
// Fullscreen is a borderless window over the whole display, not the desktop
// fullscreen mode: without a window manager (or with one that refuses) that
// mode reports the display's size while the window keeps its own, and the game
// laid out for the one drew cut off into the other, until a resize.
#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/Math.h"

namespace platform {

struct WindowOptions;

class GameWindow {
public:
    ~GameWindow() { Close(); }

    // False (with the reason in the log) when there is no display or no
    // OpenGL 3.3; nothing is left open then.
    bool Open(const WindowOptions& options, bool hidden);
    void Close();

    // Puts the drawable's size into Screen; returns window points to pixels.
    Vec2 SyncSize();
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // A fullscreen window keeps the desktop's size and takes this one when it
    // becomes a window again.
    void Resize(int width, int height);
    void SetVsync(bool on);
    // Whether the driver took the swap interval asked for; it may still
    // not wait (Xvfb, some remote displays), so frames are capped anyway.
    bool vsync() const { return vsync_; }
    // Of the display the window is on; 0 when the driver does not say.
    int RefreshRate() const;
    void Swap() { SDL_GL_SwapWindow(window_); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    bool fullscreen_ = false;
    SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};  // to go back to
};

}  // namespace platform
