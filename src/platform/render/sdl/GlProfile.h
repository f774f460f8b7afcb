// The OpenGL the window asks for and every shader is written against: 3.3
// core on the desktop, OpenGL ES 3.0 (WebGL 2) in a browser. Shader bodies
// keep to what both accept; only the first line differs, and it is this one.
#pragma once
#include <epoxy/gl.h>

namespace platform {

namespace GlProfile {
// Context attributes for SDL, set before the window is made.
void RequestContext();
// The context made is one the renderers can draw with.
bool ContextIsEnough();
// What the log and the warnings call the GL asked for ("OpenGL 3.3 core").
const char* Name();
// The line(s) every shader starts with.
const char* ShaderVersion();
// Whether glDrawElementsBaseVertex is there (WebGL 2 has no base vertex).
bool HasBaseVertex();
// Uploads a one-byte-a-pixel coverage picture into the bound texture, read by
// shaders as white with that alpha.
void UploadCoverage(int width, int height, const unsigned char* pixels);
}  // namespace GlProfile

}  // namespace platform
