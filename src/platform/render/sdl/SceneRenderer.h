// Draws what one camera sees: every enabled mesh renderer in its view, lit by
// the scene's sun with a soft wrap-around shade and a sky/ground ambient,
// faded into the sky colour with distance (see LitProgram: meshes of flat
// faces are lit per vertex, round ones per pixel); the particles of running
// effects.
// Opaque meshes go in one instanced draw per mesh; see-through ones (faded
// props, particles) are sorted back to front after them. Renderers that ask
// for it are drawn once more, last, as flat see-through shapes where
// something well in front of them hides them.
#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/sdl/GpuMesh.h"
#include "platform/render/sdl/LitProgram.h"
#include "platform/render/sdl/MeshLibrary.h"
#include "platform/render/sdl/ShaderProgram.h"

class Camera;
class FrameScan;

class SceneRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;
        std::size_t triangles = 0;
    };

    bool Init();
    void Shutdown();

    // Draws into the bound framebuffer's `viewport` (pixels, lower left).
    void Draw(const Camera& camera, const FrameScan& scan, const Rect& viewport);
    // What a camera clears to: its colour, or the sky for a skybox.
    static Color ClearColorOf(const Camera& camera);

    Stats& stats() { return stats_; }
    MeshLibrary& meshes() { return meshes_; }

private:
    struct Sorted {
        float depth;
        int mesh;
        MeshInstance instance;
    };
    struct Range {
        int mesh;
        std::size_t first, count;
    };

    void Collect(const Camera& camera, const FrameScan& scan, Vec3 eye, Vec3 forward);
    void Upload();
    // `lit`: the scene programs, by mesh; otherwise the program bound now.
    void DrawRanges(std::size_t first, std::size_t end, bool lit);
    void SetUniforms(const Camera& camera, const FrameScan& scan, const Mat4& viewProjection, Vec3 eye);
    Mat4 Projection(const Camera& camera, const Rect& viewport) const;

    MeshLibrary meshes_;
    LitProgram lit_, flatLit_;
    ShaderProgram hiddenProgram_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    int sphere_ = -1;
    std::vector<std::vector<MeshInstance>> opaque_;  // by mesh index
    std::vector<std::vector<MeshInstance>> hidden_;  // shown where hidden, by mesh index
    std::vector<std::vector<MeshInstance>> floors_;  // opaque, the size of the map, by mesh index
    std::vector<Sorted> transparent_;
    std::vector<MeshInstance> upload_;
    std::vector<Range> ranges_;
    // ranges_ holds the hidden shapes, then the opaque meshes, then the
    // floors, then the see-through ones; these are where the first three end.
    std::size_t hiddenRanges_ = 0;
    std::size_t opaqueRanges_ = 0;
    std::size_t floorRanges_ = 0;
    Stats stats_;
    GLint uHiddenViewProjection_ = -1, uHiddenForward_ = -1, uHiddenPull_ = -1;
};
