// A camera: projection settings and the conversions between world, viewport
// and screen space that the game uses (off-screen arrows, pointer rays). The
// window back end reads cameras to draw; headless, they still project, so
// game logic that depends on the view behaves the same.
//
// Conventions: the camera looks along its transform's +Z with +Y up (as the
// transforms' forward() and up()); screen points are pixels from the lower
// left of the screen, viewport points are 0..1 across the camera's rect, and
// the z of both is the distance in front of the camera in world units
// (negative behind it).
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"
#include "platform/render/Rect.h"

namespace platform {

class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // viewport on the target, 0..1
    float depth = 0;        // cameras draw in increasing depth
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;       // layers drawn (bit per layer)
    std::string targetTexture;  // render texture name; empty draws to the screen

    // First enabled camera tagged "MainCamera" on an active object, in the
    // order cameras were enabled; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Size in pixels of what the camera draws into: the named render texture
    // when it is registered, otherwise the screen.
    Vec2 targetSize() const;
    Rect pixelRect() const;
    float aspect() const;

    // WorldToViewportPoint with the camera's pose and lens read once, for
    // callers that project many points in one go (the same answers, bit for bit).
    struct Projector {
        Quat toCamera{1, 0, 0, 0};
        Vec3 position{0, 0, 0};
        bool orthographic = false;
        float orthographicSize = 0;
        float tanHalfFov = 0;
        float aspect = 1;
        Vec3 WorldToViewportPoint(Vec3 world) const;
    };
    Projector projector() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // From the near plane through the point; the direction is normalised.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    // For drawing: world to camera (OpenGL convention, looking down -Z) and
    // the projection.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    bool LayerVisible(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 ToCameraSpace(Vec3 world) const;
    Vec3 FromCameraSpace(Vec3 local) const;
    Vec2 HalfExtentsAt(float distance) const;  // half width and height of the view at a depth
    // Game code projects points through the camera many times a frame: the
    // world pose is kept until the transform's world stamp moves, the slope of
    // the view until the field of view changes.
    void RefreshPose() const;
    float TanHalfFov() const;
    mutable std::uint64_t poseStamp_ = 0;  // no transform has stamp 0
    mutable Vec3 position_{0, 0, 0};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable bool slopeKept_ = false;
    mutable float slopeFov_ = 0;
    mutable float tanHalfFov_ = 0;
};

}  // namespace platform
