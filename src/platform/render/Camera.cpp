#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace platform {

namespace {
// Enabled cameras. OnDisable always runs before a camera is freed, so the
// list never holds a dangling pointer.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps a projection finite when a point sits exactly on the camera plane.
float NonZero(float v) {
    constexpr float kTiny = 1e-6f;
    if (std::fabs(v) >= kTiny) return v;
    return v < 0 ? -kTiny : kTiny;
}
}  // namespace

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

Vec2 Camera::targetSize() const {
    if (!targetTexture.empty())
        if (const RenderTexture* rt = RenderTexture::Find(targetTexture))
            return {static_cast<float>(rt->width), static_cast<float>(rt->height)};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    const Vec2 size = targetSize();
    // The viewport is clipped to the target, as drawing would clip it.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f),
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect::MinMax({x0 * size.x, y0 * size.y}, {x1 * size.x, y1 * size.y});
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

void Camera::RefreshPose() const {
    const Transform* t = transform();
    const std::uint64_t stamp = t->WorldStamp();
    if (stamp == poseStamp_) return;
    poseStamp_ = stamp;
    position_ = t->position();
    rotation_ = t->rotation();
}

Vec3 Camera::ToCameraSpace(Vec3 world) const {
    RefreshPose();
    return glm::conjugate(rotation_) * (world - position_);
}

Vec3 Camera::FromCameraSpace(Vec3 local) const {
    RefreshPose();
    return position_ + rotation_ * local;
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    const float halfHeight = TanHalfFov() * distance;
    return {halfHeight * aspect(), halfHeight};
}

float Camera::TanHalfFov() const {
    if (!slopeKept_ || slopeFov_ != fieldOfView) {
        slopeKept_ = true;
        slopeFov_ = fieldOfView;
        tanHalfFov_ = std::tan(fieldOfView * math::kDeg2Rad / 2);
    }
    return tanHalfFov_;
}

Camera::Projector Camera::projector() const {
    RefreshPose();
    return {glm::conjugate(rotation_), position_, orthographic, orthographicSize, TanHalfFov(), aspect()};
}

Vec3 Camera::Projector::WorldToViewportPoint(Vec3 world) const {
    const Vec3 c = toCamera * (world - position);
    // Perspective divides by the depth, so a point behind the camera comes out
    // mirrored with a negative z, as engines report it; callers that place
    // off-screen markers rely on that.
    const float halfHeight = orthographic ? orthographicSize : tanHalfFov * NonZero(c.z);
    const Vec2 half{halfHeight * aspect, halfHeight};
    return {(c.x / half.x + 1) / 2, (c.y / half.y + 1) / 2, c.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return projector().WorldToViewportPoint(world); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Vec2 half = HalfExtentsAt(v.z);
    return FromCameraSpace({(v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z});
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect r = pixelRect();
    return {(s.x - r.x) / std::max(r.width, 1.0f), (s.y - r.y) / std::max(r.height, 1.0f), s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 v) const {
    const Vec3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform()->forward());
    const Vec3 onFar = ViewportToWorldPoint({v.x, v.y, farClipPlane});
    return Ray(onNear, onFar - onNear);
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    const Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Mat4 pose = glm::translate(Mat4(1), t->position()) * glm::mat4_cast(t->rotation());
    // Our cameras look along +Z; OpenGL's look along -Z.
    return glm::scale(Mat4(1), Vec3{1, 1, -1}) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    const float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-3f);
    if (orthographic) {
        const Vec2 half = HalfExtentsAt(1);
        return glm::ortho(-half.x, half.x, -half.y, half.y, n, f);
    }
    return math::Perspective(fieldOfView * math::kDeg2Rad, aspect(), n, f);
}

}  // namespace platform
