// Puts Dear ImGui's draw lists on the screen with OpenGL 3.3 (we only use
// ImGui as a 2D painter: its draw lists, its font atlas and its text
// measuring, not its widgets). Textures are OpenGL names passed as ImTextureID.
#pragma once
#include <epoxy/gl.h>

#include "platform/render/sdl/ShaderProgram.h"

struct ImDrawData;

namespace platform {

class ImGuiRenderer {
public:
    bool Init();
    void Shutdown();
    // Uploads the font atlas of the current ImGui context.
    void UploadFonts();
    void Render(const ImDrawData* data, int framebufferWidth, int framebufferHeight);
    int drawCalls() const { return drawCalls_; }

private:
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, fontTexture_ = 0;
    GLint uProjection_ = -1, uTexture_ = -1;
    int drawCalls_ = 0;
};

}  // namespace platform
