#include "platform/window/sdl/WindowSession.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/audio/sdl/SdlAudio.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Screen.h"
#include "platform/system/Application.h"
#include "platform/system/HostLoop.h"
#include "platform/system/Log.h"
#include "platform/window/DisplaySettings.h"
#include "platform/window/FramePacer.h"
#include "platform/window/ProcessClock.h"
#include "platform/window/sdl/Screenshot.h"
#include "platform/window/sdl/WindowRenderer.h"

namespace platform {

namespace {
// The headless frame length: screenshots of a seed are the same picture on
// every machine, however fast it draws.
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10;
constexpr int kFillRepeats = 30;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which a share `q` of the samples lie (nearest rank).
double Percentile(std::vector<double> v, double q) {
    const auto k = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}
}  // namespace

WindowSession::WindowSession(WindowOptions options) : options_(std::move(options)) {}

WindowSession::~WindowSession() {
    recorder_.reset();
    audio_.reset();
    renderer_.reset();
    input_.reset();
    offscreen_.Release();
    window_.Close();
}

bool WindowSession::Open() {
    const bool screenshot = !options_.screenshot.empty();
    if (!window_.Open(options_, screenshot)) return false;
    input_ = std::make_unique<SdlInput>(pointer_);
    // After the driver: it records what the driver fed.
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<InputRecorder>(options_.record, options_.recordHeader);
        if (!recorder_->ok()) return false;
    }
    renderer_ = std::make_unique<WindowRenderer>(pointer_);
    if (!renderer_->Init()) {
        Log::Error("the window's renderer does not start");
        return false;
    }
    renderer_->showStats = options_.stats;
    applied_ = DisplaySettings::Current();
    // Screenshots are silent: nothing to hear, and no sound device needed.
    if (!screenshot) audio_ = std::make_unique<SdlAudio>();
    SyncWindow();
    return true;
}

void WindowSession::SyncWindow() {
    const Vec2 scale = window_.SyncSize();
    input_->SetPixelScale(scale, Screen::width(), Screen::height());
}

void WindowSession::TakeScriptedScreenshot(unsigned framebuffer) {
    const std::string file = ScriptedInput::TakeScreenshotRequest();
    if (file.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!Screenshot::Save(file, Screen::width(), Screen::height()))
        Log::Error("cannot write the screenshot {}", file);
}

int WindowSession::Run() { return options_.screenshot.empty() ? Play() : TakeScreenshot(); }

void WindowSession::ApplyDisplaySettings(FramePacer& pacer) {
    // Only what changed: a size the player dragged the window to stays
    // until the size setting itself changes.
    const DisplaySettings& d = DisplaySettings::Current();
    window_.SetFullscreen(d.fullscreen);
    if (d.vsync != applied_.vsync) {
        window_.SetVsync(d.vsync);
        pacer.SetRate(FramePacer::ChooseRate(options_.fpsLimit, window_.vsync(), window_.RefreshRate()));
    }
    if (d.width != applied_.width || d.height != applied_.height) window_.Resize(d.width, d.height);
    applied_ = d;
}

int WindowSession::Play() {
    using Clock = std::chrono::steady_clock;
    FramePacer pacer(FramePacer::ChooseRate(options_.fpsLimit, window_.vsync(), window_.RefreshRate()));
    Log::Info("frames capped at {:.0f} a second", pacer.period() > 0 ? 1 / pacer.period() : 0.0);
    const auto begin = Clock::now();
    auto last = begin;
    bool shown = false;
    while (!input_->quitRequested() && !Application::QuitRequested()) {
        if (input_->lifecycle().paused()) {
            // Unfocused, the window is still in sight: it shows the game as
            // it stopped, marked paused, redrawn only as events come.
            if (input_->lifecycle().pausedInSight()) {
                SyncWindow();
                renderer_->DrawStill();
                window_.Swap();
            }
            input_->WaitWhilePaused();
            continue;
        }
        const double wait = pacer.WaitBefore(std::chrono::duration<double>(Clock::now() - begin).count());
        HostLoop::WaitForNextFrame(wait);
        const auto start = Clock::now();
        const float delta = static_cast<float>(std::chrono::duration<double>(start - last).count());
        last = start;
        SyncWindow();
        // A recording replays frame for frame headless, so it is played at
        // the headless frame length (at 60 Hz the same as real time).
        input_->lifecycle().Frame(recorder_ ? kFixedFrame : delta);
        TakeScriptedScreenshot(0);
        if (audio_) audio_->Update();
        const auto drawn = Clock::now();
        window_.Swap();
        if (!shown) {
            shown = true;
            Log::Info("first picture {:.0f} ms after start", MillisecondsSinceProcessStart());
        }
        if (input_->TakeFullscreenToggle()) window_.ToggleFullscreen();
        if (DisplaySettings::TakeChange()) ApplyDisplaySettings(pacer);
        if (input_->TakeStatsToggle()) renderer_->showStats = !renderer_->showStats;
        FrameStats& s = renderer_->stats;
        s.cpuMs = FrameStats::Smooth(s.cpuMs, Milliseconds(drawn - start));
        s.frameMs = FrameStats::Smooth(s.frameMs, delta * 1000.0);
    }
    return 0;
}

int WindowSession::TakeScreenshot() {
    using Clock = std::chrono::steady_clock;
    const int frames = options_.frames > 0 ? options_.frames : WindowOptions::kScreenshotFrames;
    // What a frame costs: the game's thread (engine and drawing calls), then
    // the wait for the renderer to finish it (the rasteriser, for Mesa's
    // software one). The first frames build meshes and fonts: left out.
    double cpu = 0, wait = 0;
    std::vector<double> whole;
    whole.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames && !input_->quitRequested(); ++i) {
        SyncWindow();
        if (!offscreen_.Ensure(Screen::width(), Screen::height())) {
            Log::Error("no off-screen buffer for the screenshot");
            return 1;
        }
        renderer_->SetFramebuffer(offscreen_.framebuffer());
        const auto start = Clock::now();
        Engine::Get().Frame(kFixedFrame);
        HostLoop::Breathe();
        const auto queued = Clock::now();
        glFinish();
        const auto done = Clock::now();
        TakeScriptedScreenshot(offscreen_.framebuffer());
        if (i >= kWarmUpFrames) {
            cpu += Milliseconds(queued - start);
            wait += Milliseconds(done - queued);
            whole.push_back(Milliseconds(done - start));
        }
    }
    if (!whole.empty()) {
        const auto measured = static_cast<double>(whole.size());
        const FrameStats& s = renderer_->stats;
        Log::Info(
            "screenshot {}x{}: {} frames, {:.2f} ms on the game's thread and {:.2f} ms waiting for the "
            "renderer per frame; last frame {} draw calls, {} instances, {} triangles, {} objects",
            Screen::width(), Screen::height(), whole.size(), cpu / measured, wait / measured, s.drawCalls,
            s.instances, s.triangles, s.objects);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer());
    const bool saved = Screenshot::Save(options_.screenshot, Screen::width(), Screen::height());
    if (!whole.empty()) {
        // The floor, in the same run and window: the screen filled once by the
        // match's own shading, nothing else, finished each time.
        std::vector<double> fill;
        for (int i = 0; i < kFillRepeats; ++i) {
            const auto start = Clock::now();
            renderer_->DrawFill();
            glFinish();
            fill.push_back(Milliseconds(Clock::now() - start));
        }
        Log::Info("frame times: median {:.2f} ms, p99 {:.2f} ms; fill floor {:.2f} ms",
                  Percentile(whole, 0.5), Percentile(whole, 0.99), Percentile(fill, 0.5));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return saved ? 0 : 1;
}

}  // namespace platform
