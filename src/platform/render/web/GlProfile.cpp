#include "platform/render/sdl/GlProfile.h"

#include <SDL2/SDL.h>

#include <vector>

namespace platform {

namespace GlProfile {
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

// The build links WebGL 2 only (MIN_WEBGL_VERSION=2): a context is one.
bool ContextIsEnough() { return true; }

const char* Name() { return "WebGL 2"; }

// GLSL ES has no default float precision in fragment shaders.
const char* ShaderVersion() { return "#version 300 es\nprecision highp float;\n"; }

bool HasBaseVertex() { return false; }

void UploadCoverage(int width, int height, const unsigned char* pixels) {
    // WebGL has no texture swizzle: the coverage becomes the alpha of white.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                    255);
    for (std::size_t i = 0, n = rgba.size() / 4; i < n; ++i) rgba[i * 4 + 3] = pixels[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
}  // namespace GlProfile

}  // namespace platform
