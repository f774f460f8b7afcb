// The browser build's GL, under the name the window back ends include: OpenGL
// ES 3.0 as WebGL 2 gives it, no loader needed.
#pragma once
#include <GLES3/gl3.h>

// WebGL 2 has no base vertex: the callers ask GlProfile::HasBaseVertex and
// then only ever pass 0.
inline void glDrawElementsBaseVertex(GLenum mode, GLsizei count, GLenum type, const void* indices, GLint) {
    glDrawElements(mode, count, type, indices);
}
