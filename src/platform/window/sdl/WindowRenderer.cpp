#include "platform/window/sdl/WindowRenderer.h"

#include <imgui/imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/sdl/TextPainter.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

WindowRenderer::~WindowRenderer() { Shutdown(); }

bool WindowRenderer::Init() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file: we draw, we keep no windows
    io.LogFilename = nullptr;
    fonts_.Load();
    if (!scene_.Init() || !imgui_.Init()) return false;
    imgui_.UploadFonts();
    Engine::Get().renderHooks.Add(Delegate<>::Bind<&WindowRenderer::Draw>(this));
    hooked_ = true;
    VideoPlayer::SetFrameDecoding(true);  // there is a screen to show the pictures on
    ready_ = true;
    return true;
}

void WindowRenderer::Shutdown() {
    if (hooked_) Engine::Get().renderHooks.Remove(Delegate<>::Bind<&WindowRenderer::Draw>(this));
    hooked_ = false;
    if (!ready_) return;
    ready_ = false;
    VideoPlayer::SetFrameDecoding(false);
    textures_.Shutdown();
    videos_.Shutdown();
    targets_.Shutdown();
    mapPicture_.Shutdown();
    scene_.Shutdown();
    imgui_.Shutdown();
    ImGui::DestroyContext();
}

void WindowRenderer::Clear(const Camera& camera, const Rect& viewport) {
    const auto flags = camera.clearFlags;
    if (flags == Camera::ClearFlags::Nothing) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
              static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glDepthMask(GL_TRUE);
    GLbitfield what = GL_DEPTH_BUFFER_BIT;
    if (flags != Camera::ClearFlags::Depth) {
        const Color c = SceneRenderer::ClearColorOf(camera);
        glClearColor(c.r, c.g, c.b, 1);
        what |= GL_COLOR_BUFFER_BIT;
    }
    glClear(what);
    glDisable(GL_SCISSOR_TEST);
}

void WindowRenderer::DrawCameras() {
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Stable in place: cameras of equal depth keep the order they were enabled in.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth; --j)
            std::swap(cameras_[j - 1], cameras_[j]);
    const long long frame = Time::frameCount();
    // Pictures first, so that the screen can show them this frame.
    bool pictured = false;
    for (const Camera* c : cameras_) {
        if (c->targetTexture.empty()) continue;
        RenderTargets::Target& t = targets_.Bind(c->targetTexture);
        t.usedFrame = frame;
        const Rect full{0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
        Clear(*c, full);
        if (!pictured && MapPicture::Serves(*c)) {
            pictured = true;
            mapPicture_.Draw(*c, scene_, scan_, full, Time::realtimeSinceStartup());
        } else {
            scene_.Draw(*c, scan_, full);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    bool cleared = false;
    for (const Camera* c : cameras_) {
        if (!c->targetTexture.empty()) continue;
        const Rect viewport = c->pixelRect();
        if (viewport.width < 1 || viewport.height < 1) continue;
        Clear(*c, viewport);
        cleared = true;
        scene_.Draw(*c, scan_, viewport);
    }
    if (!cleared) {  // no camera: a plain dark screen rather than last frame's leftovers
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void WindowRenderer::DrawOverlay() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
    overlay_.Paint(ImGui::GetBackgroundDrawList(), scan_, fonts_);
    ImDrawList* ui = ImGui::GetForegroundDrawList();
    UiPainter::Context context{&fonts_,   &textures_,         &targets_,
                               &pointer_, Time::frameCount(), Time::realtimeSinceStartup()};
    context.videos = &videos_;
    // The minimap goes under the canvases: full-screen panels and ads cover it.
    painter_.PaintUnshownTargets(ui, context);
    painter_.Paint(ui, scan_, context);
    if (still_) {
        ui->AddRectFilled({0, 0}, io.DisplaySize, TextPainter::Pack(Color{0, 0, 0, 0.45f}));
        const float size = std::max(32.0f, io.DisplaySize.y / 12);
        const ImVec2 min{0, 0};
        TextPainter::Draw(ui, fonts_.Pick(size, true), size, min, io.DisplaySize, TextAnchor::MiddleCenter,
                          "Paused", Color{1, 1, 1, 1}, TextPainter::Outline::Full);
    }
    if (showStats) {
        char line[160];
        std::snprintf(
            line, sizeof line, "cpu %.2f ms  frame %.2f ms  draws %d  instances %d  tris %zu  objects %zu",
            stats.cpuMs, stats.frameMs, stats.drawCalls, stats.instances, stats.triangles, stats.objects);
        const float size = 16;
        // A third of the way down the left edge: clear of the banner and the
        // Quit button at the bottom and of the corners' panels.
        const ImVec2 at{10, std::round(io.DisplaySize.y * 0.34f)};
        TextPainter::Draw(ui, fonts_.Pick(size, false), size, at, at, TextAnchor::UpperLeft, line,
                          Color{1, 1, 0.6f, 1}, TextPainter::Outline::Full);
    }
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    imgui_.Render(ImGui::GetDrawData(), Screen::width(), Screen::height());
}

void WindowRenderer::DrawStill() {
    still_ = true;
    Draw();
    still_ = false;
}

void WindowRenderer::DrawFill() {
    if (!ready_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    scene_.DrawFill({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void WindowRenderer::Draw() {
    if (!ready_) return;
    scene_.stats() = {};
    scan_.Collect();
    DrawCameras();
    DrawOverlay();
    const auto& s = scene_.stats();
    stats.drawCalls = s.drawCalls + imgui_.drawCalls();
    stats.instances = s.instances;
    stats.triangles = s.triangles;
    stats.objects = scan_.objects();
}

}  // namespace platform
