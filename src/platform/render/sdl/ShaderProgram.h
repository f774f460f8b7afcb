// A linked GLSL program and the uniforms the renderers set by name.
#pragma once
#include <epoxy/gl.h>

#include <string>

#include "platform/engine/Math.h"

namespace platform {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the driver's message and returns false.
    // The sources start after the version line (GlProfile::ShaderVersion).
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& label);
    void Use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    GLint Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

    void Set(GLint location, const Mat4& m) const;
    void Set(GLint location, Vec3 v) const { glUniform3f(location, v.x, v.y, v.z); }
    void Set(GLint location, Vec4 v) const { glUniform4f(location, v.x, v.y, v.z, v.w); }
    void Set(GLint location, float v) const { glUniform1f(location, v); }
    void Set(GLint location, int v) const { glUniform1i(location, v); }

private:
    GLuint id_ = 0;
};

}  // namespace platform
