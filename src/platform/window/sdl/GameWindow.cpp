#include "platform/window/sdl/GameWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/render/sdl/GlProfile.h"
#include "platform/sdk/fire/DeviceInfo.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/window/DisplaySettings.h"
#include "platform/window/sdl/WindowIcon.h"
#include "platform/window/sdl/WindowOptions.h"

namespace platform {

namespace {
// Without a display SDL falls back to drawing nowhere (an off-screen EGL
// surface, or nothing): a window nobody sees that still runs the whole game
// flat out. Those drivers are taken only when SDL_VIDEODRIVER names them.
bool InvisibleDriverNotAskedFor(std::string_view driver) {
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked) return true;
    std::string_view list(asked);
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (list.substr(at, comma - at) == driver) return false;
        at = comma + 1;
    }
    return true;
}
}  // namespace

bool GameWindow::Open(const WindowOptions& options, bool hidden) {
    // The window's class is the desktop entry's id, so docks and task
    // switchers put the window under its launcher (set before the video
    // driver starts; a class the user set is left alone).
    const std::string appId(Application::identifier);
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
    SDL_SetHint(SDL_HINT_APP_NAME, std::string(Application::productName).c_str());
    // No display is an answer, not a fault: said once by the caller, the
    // reason goes to the log only.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("no display for a window: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || InvisibleDriverNotAskedFor(driver)) {
        Log::Info("no display for a window: only SDL's {} video driver started", driver ? driver : "(none)");
        Close();
        return false;
    }
    int w = WindowOptions::kDefaultWidth, h = WindowOptions::kDefaultHeight;
    if (!options.size.empty() && !WindowOptions::ParseSize(options.size, w, h))
        Log::Warning("window size '" + options.size + "' is not WxH; using 1280x720");
    GlProfile::RequestContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const std::string title(Application::productName);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    WindowIcon::Set(window_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Warning(std::string("no ") + GlProfile::Name() + " context: " + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (!GlProfile::ContextIsEnough()) {
        Log::Warning(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                     " is older than " + GlProfile::Name() + "; no window");
        Close();
        return false;
    }
    SetVsync(options.vsync && !hidden);
    Log::Info("window {}x{}, OpenGL {} on {}", w, h, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
    GLint extensionCount = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensionCount);
    std::vector<std::string> extensions;
    for (GLint i = 0; i < extensionCount; ++i)
        extensions.emplace_back(
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))));
    DeviceInfo::SetGlExtensions(extensions);
    windowed_.w = w;
    windowed_.h = h;
    if (options.fullscreen && !hidden) SetFullscreen(true);
    SyncSize();
    return true;
}

void GameWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlStarted_ = false;
    Screen::ResetToHeadless();
    DeviceInfo::SetGlExtensions({});
}

Vec2 GameWindow::SyncSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    Screen::SetSize(pw, ph);
    width_ = Screen::width();
    height_ = Screen::height();
    return {ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
            wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f};
}

// F11 is remembered as the setting is.
void GameWindow::ToggleFullscreen() {
    SetFullscreen(!fullscreen());
    DisplaySettings::SetFullscreen(fullscreen());
}

void GameWindow::SetVsync(bool on) {
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (on) {
        vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
        vsync_ = false;
    }
}

int GameWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void GameWindow::Resize(int width, int height) {
    if (!fullscreen()) {
        SDL_SetWindowSize(window_, width, height);
    } else {
        windowed_.w = width;  // the size to come back to
        windowed_.h = height;
    }
}

// Moves and sizes the window itself, which every X server and window manager
// carries out, so the size SDL reports is the size drawn into.
void GameWindow::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (on) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
            Log::Warning(std::string("no display size for fullscreen: ") + SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = on;
    SyncSize();  // this frame's layout already follows the new size
}

}  // namespace platform
