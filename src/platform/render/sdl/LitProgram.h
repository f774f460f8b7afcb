// The scene's lit shading: the sun's wrapped diffuse and a sky/ground
// ambient, faded into the sky colour with distance. Two forms give the same
// picture: lit per pixel, for round shapes whose normals turn across a face,
// and lit per vertex, for shapes made only of flat faces, where a face's light
// is one colour and only the fog changes from pixel to pixel (the software
// rasteriser spends most of a frame shading pixels, so this matters there).
// Lit per vertex, a shape whose back faces are culled carries one colour to
// its pixels, a two-sided one (planes, quads, rings) a colour for each side.
#pragma once
#include <epoxy/gl.h>

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/sdl/ShaderProgram.h"

namespace platform {

class LitProgram {
public:
    // What every draw of one camera's picture shares.
    struct Frame {
        Mat4 viewProjection{1};
        Vec3 toLight{0, 1, 0}, lightColor{1, 1, 1}, skyAmbient{0}, groundAmbient{0};
        Vec3 eye{0}, forward{0, 0, 1}, fogColor{0};
        float fogStart = 0, fogEnd = 0;  // no fog unless the end lies beyond the start
    };

    bool Build(bool perVertex, bool twoSided = false);
    // Binds the program and sets the frame's values, which it keeps.
    void SetFrame(const Frame& frame) const;
    void Use() const { program_.Use(); }

    // The shared vertex stage without lighting, for the flat see-through
    // shapes; `uPull` moves them towards the camera.
    static std::string UnlitVertexSource();

private:
    ShaderProgram program_;
    GLint uViewProjection_ = -1, uLightDir_ = -1, uLightColor_ = -1, uSky_ = -1, uGround_ = -1, uEye_ = -1,
          uFogColor_ = -1, uFog_ = -1, uForward_ = -1, uPull_ = -1;
};

}  // namespace platform
