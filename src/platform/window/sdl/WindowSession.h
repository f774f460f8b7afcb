// Everything the windowed game runs with, from the moment the window opens
// until it closes: the window, the input feed, the interface pointer, the
// renderer and the sound. Play runs frames in real time until the window is
// closed; the screenshot mode runs a fixed number of headless-length frames.
#pragma once
#include <memory>

#include "platform/ui/UiPointer.h"
#include "platform/window/DisplaySettings.h"
#include "platform/window/sdl/GameWindow.h"
#include "platform/window/sdl/OffscreenFrame.h"
#include "platform/window/sdl/WindowOptions.h"

namespace platform {

class SdlInput;
class WindowRenderer;
class SdlAudio;
class InputRecorder;
class FramePacer;

class WindowSession {
public:
    explicit WindowSession(WindowOptions options);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool Open();
    // Returns the process exit code.
    int Run();

private:
    int Play();
    int TakeScreenshot();
    void SyncWindow();
    // What the settings panel changed: fullscreen, vsync (and so the cap), size.
    void ApplyDisplaySettings(FramePacer& pacer);
    // Writes the frame just drawn when a script asked for it.
    void TakeScriptedScreenshot(unsigned framebuffer);

    WindowOptions options_;
    GameWindow window_;
    UiPointer pointer_;
    OffscreenFrame offscreen_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<WindowRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<InputRecorder> recorder_;
    DisplaySettings applied_;
};

}  // namespace platform
