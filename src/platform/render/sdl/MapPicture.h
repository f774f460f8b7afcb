// A camera that looks straight down into a texture (the minimap) sees the
// same still map every frame, and drawing all of it again was a quarter of a
// frame on a software renderer. This keeps a picture of what lies still,
// taken from above over the whole map, and each frame shows the part the
// camera sees, then draws over it only what is not in the picture as it
// stands: what moves (characters, effects, see-through props) and what moved
// or appeared since.
//
// A renderer goes into the picture once it has lain still for a while. When
// something in it moves or goes (a prop eaten) the picture is taken again,
// at most every few seconds, so a meal leaves its prop on the map that long.
// The picture covers a few views' width around the camera, and is taken
// again when the camera's view reaches its edge.
// A new camera (the next match) starts a new picture. Visibility is not
// touched: the camera counts for what is seen exactly as before.
#pragma once
#include <epoxy/gl.h>

#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Rect.h"
#include "platform/render/sdl/SceneRenderer.h"
#include "platform/render/sdl/ShaderProgram.h"

namespace platform {

class Camera;
class FrameScan;
class MeshRenderer;

class MapPicture {
public:
    // A renderer still for this long joins the picture when it is next taken.
    static constexpr double kStillFor = 1.0;
    // The least time between two pictures of one camera.
    static constexpr double kRetakeAfter = 3.0;
    static constexpr int kLargest = 2048;  // texels on a side
    // The picture spans this many times what the camera shows; it is taken
    // again when the camera's view leaves it.
    static constexpr float kReach = 4.0f;

    MapPicture() = default;
    ~MapPicture();
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    // Whether this camera is one the picture can stand in for.
    static bool Serves(const Camera& camera);
    // Draws what `camera` sees into the bound framebuffer (`target` pixels),
    // cleared as the camera clears; `now` in real seconds.
    void Draw(const Camera& camera, SceneRenderer& scene, const FrameScan& scan, const Rect& target,
              double now);
    void Shutdown();

private:
    struct Known {
        Mat4 model;
        double stillSince = 0;
        long long frame = 0;  // the last frame it was enabled
        bool pictured = false;
    };
    // The renderers kept out of the picture or in it, for the filters.
    struct Live final : RendererFilter {
        const MapPicture* picture = nullptr;
        bool Draws(const MeshRenderer& r) const override;
    };
    struct Still final : RendererFilter {
        const MapPicture* picture = nullptr;
        bool Draws(const MeshRenderer& r) const override;
    };

    // Notes what moved, came and went since the last frame; true when the
    // picture no longer shows the map as it stands.
    bool Survey(const Camera& camera, double now);
    void Take(const Camera& camera, SceneRenderer& scene, const FrameScan& scan, const Rect& target,
              double now);
    bool Ensure(int size);
    void Show(const Camera& camera, SceneRenderer& scene, const Rect& target);
    bool Covers(const Camera& camera, const Rect& target) const;
    static bool Keepable(const MeshRenderer& r);

    Ref<Camera> camera_;
    std::unordered_map<const MeshRenderer*, Known> known_;
    long long frame_ = 0;
    std::size_t pictured_ = 0;
    bool stale_ = false;
    double takenAt_ = -1;
    Vec3 center_{0, 0, 0};
    float halfSize_ = 0;
    Mat4 pictureViewProjection_{1};
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int size_ = 0;
    ShaderProgram program_;
    GLint uToTarget_ = -1, uPicture_ = -1;
};

}  // namespace platform
