#include "platform/render/sdl/GlProfile.h"

#include <SDL2/SDL.h>

namespace platform {

namespace GlProfile {
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
}

bool ContextIsEnough() { return epoxy_gl_version() >= 33; }

const char* Name() { return "OpenGL 3.3 core"; }

const char* ShaderVersion() { return "#version 330 core\n"; }

bool HasBaseVertex() { return true; }

void UploadCoverage(int width, int height, const unsigned char* pixels) {
    // One byte per pixel keeps a large atlas of crisp sizes small; the
    // swizzle reads it as white with that coverage.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}
}  // namespace GlProfile

}  // namespace platform
