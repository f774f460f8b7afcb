// Draws one frame from the engine's render hook: the cameras in depth order
// (those with a target texture into their off-screen buffers first), then the
// 2D layer through ImGui: world labels and bars, the minimap when no raw
// image shows it, the canvases, and the stats overlay. It only reads the scene.
#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "platform/render/sdl/FrameScan.h"
#include "platform/render/sdl/MapPicture.h"
#include "platform/render/sdl/RenderTargets.h"
#include "platform/render/sdl/SceneRenderer.h"
#include "platform/render/sdl/TextureCache.h"
#include "platform/ui/sdl/ImGuiRenderer.h"
#include "platform/ui/sdl/UiFonts.h"
#include "platform/ui/sdl/UiPainter.h"
#include "platform/ui/sdl/WorldOverlay.h"
#include "platform/video/sdl/VideoTextures.h"
#include "platform/window/sdl/FrameStats.h"

namespace platform {

class Camera;
class UiPointer;

class WindowRenderer {
public:
    explicit WindowRenderer(const UiPointer& pointer) : pointer_(pointer) {}
    ~WindowRenderer();
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    bool Init();
    void Shutdown();
    // Draws into `framebuffer` (0: the window) of the screen's size.
    void SetFramebuffer(GLuint framebuffer) { framebuffer_ = framebuffer; }
    // The scene as it stands, without running a frame, marked "Paused".
    void DrawStill();
    // One screen filled by the scene's own shading and nothing else (see
    // SceneRenderer::DrawFill): what a frame is measured against.
    void DrawFill();
    bool showStats = false;
    FrameStats stats;

private:
    void Draw();  // the render hook
    void DrawCameras();
    void Clear(const Camera& camera, const Rect& viewport);
    void DrawOverlay();

    const UiPointer& pointer_;
    FrameScan scan_;
    SceneRenderer scene_;
    RenderTargets targets_;
    MapPicture mapPicture_;  // one camera looking down into a texture: the minimap
    TextureCache textures_;
    VideoTextures videos_;
    ImGuiRenderer imgui_;
    UiFonts fonts_;
    UiPainter painter_;
    WorldOverlay overlay_;
    std::vector<Camera*> cameras_;
    GLuint framebuffer_ = 0;
    bool ready_ = false;
    bool hooked_ = false;
    bool still_ = false;
    int uiDrawCalls_ = 0;
};

}  // namespace platform
