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

namespace platform {

class Camera;
class FrameScan;
class MeshRenderer;

// Which renderers a pass draws, when not all that the camera sees.
class RendererFilter {
public:
    virtual ~RendererFilter() = default;
    virtual bool Draws(const MeshRenderer& r) const = 0;
};

class SceneRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;
        std::size_t triangles = 0;
    };

    bool Init();
    void Shutdown();

    // Draws into the bound framebuffer's `viewport` (pixels, lower left);
    // with a filter, only the renderers it keeps.
    void Draw(const Camera& camera, const FrameScan& scan, const Rect& viewport,
              const RendererFilter* filter = nullptr);
    // A camera looking straight down, moved over the ground to `center` and
    // widened to show `halfSize` units each way: every renderer `filter`
    // keeps that the camera's layers show, wherever it stands; no effects.
    // Returns the projection times view it drew with.
    Mat4 DrawFromAbove(const Camera& camera, const FrameScan& scan, const Rect& viewport, Vec3 center,
                       float halfSize, const RendererFilter& filter);
    // The camera's projection times its view, for a viewport of that shape.
    Mat4 ViewProjection(const Camera& camera, const Rect& viewport) const;
    // The least a frame can cost on this renderer: one quad over `viewport`
    // through the program that shades most of a match's pixels (the flat-faced
    // one, fog on), drawn into the bound framebuffer with its depth cleared.
    void DrawFill(const Rect& viewport);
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

    // `cull`: only what the camera's view volume meets.
    void Collect(const Camera& camera, const FrameScan& scan, Vec3 eye, Vec3 forward, bool cull,
                 const RendererFilter* filter);
    void Render(const Camera& camera, const FrameScan& scan, const Rect& viewport, const Mat4& viewProjection,
                Vec3 eye, Vec3 forward);
    void Upload();
    // `lit`: the scene programs, by mesh; otherwise the program bound now.
    void DrawRanges(std::size_t first, std::size_t end, bool lit);
    void SetUniforms(const Camera& camera, const FrameScan& scan, const Mat4& viewProjection, Vec3 eye);
    Mat4 Projection(const Camera& camera, const Rect& viewport) const;

    MeshLibrary meshes_;
    LitProgram lit_, flatLit_, flatLitTwoSided_;
    ShaderProgram hiddenProgram_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    int sphere_ = -1;
    int quad_ = -1;
    // Opaque ones nearest first within a mesh: the rasteriser skips shading
    // what is already covered.
    std::vector<std::vector<Sorted>> opaque_;        // by mesh index
    std::vector<std::vector<MeshInstance>> hidden_;  // shown where hidden, by mesh index
    std::vector<std::vector<Sorted>> floors_;        // opaque, the size of the map, by mesh index
    std::vector<Sorted> transparent_;
    std::vector<MeshInstance> upload_;
    std::vector<Range> ranges_;
    std::vector<std::pair<float, std::size_t>> order_;  // opaque ranges by their nearest depth
    std::vector<Range> reordered_;
    // ranges_ holds the hidden shapes, then the opaque meshes, then the
    // floors, then the see-through ones; these are where the first three end.
    std::size_t hiddenRanges_ = 0;
    std::size_t opaqueRanges_ = 0;
    std::size_t floorRanges_ = 0;
    Stats stats_;
    GLint uHiddenViewProjection_ = -1, uHiddenForward_ = -1, uHiddenPull_ = -1;
};

}  // namespace platform
