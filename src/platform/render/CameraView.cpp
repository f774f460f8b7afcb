#include "platform/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
// Far beyond the rounding of a rotated point on maps of thousands of units.
constexpr float kMargin = 0.05f;
}  // namespace

CameraView::CameraView(const Camera& cam)
    : layers_(static_cast<std::uint32_t>(cam.cullingMask)),
      inverseRotation_(glm::conjugate(cam.transform()->rotation())),
      position_(cam.transform()->position()),
      nearClip_(cam.nearClipPlane),
      farClip_(cam.farClipPlane),
      orthographic_(cam.orthographic) {
    const float aspect = cam.aspect();
    halfY_ = cam.orthographicSize;
    halfX_ = halfY_ * aspect;
    ty_ = std::tan(cam.fieldOfView * math::kDeg2Rad / 2);
    tx_ = ty_ * aspect;
    normX_ = 1.0f / std::sqrt(1 + tx_ * tx_);
    normY_ = 1.0f / std::sqrt(1 + ty_ * ty_);
}

bool CameraView::Sees(Vec3 center, float radius, int layer) const {
    if ((LayerBit(layer) & layers_) == 0) return false;
    const Vec3 c = Local(center);
    if (c.z + radius < nearClip_ || c.z - radius > farClip_) return false;
    if (orthographic_) return std::fabs(c.x) <= halfX_ + radius && std::fabs(c.y) <= halfY_ + radius;
    // Distance from the centre to each side plane of the view pyramid.
    const float outX = (std::fabs(c.x) - tx_ * c.z) * normX_;
    const float outY = (std::fabs(c.y) - ty_ * c.z) * normY_;
    return outX <= radius && outY <= radius;
}

float CameraView::Outside(Vec3 c) const {
    // Each term is a distance to a plane (or the larger of two), so it moves
    // by at most as much as the point does: what the region answers rest on.
    float out = std::max(nearClip_ - c.z, c.z - farClip_);
    if (orthographic_) return std::max({out, std::fabs(c.x) - halfX_, std::fabs(c.y) - halfY_});
    return std::max({out, (std::fabs(c.x) - tx_ * c.z) * normX_, (std::fabs(c.y) - ty_ * c.z) * normY_});
}

CameraView::Region CameraView::Judge(Vec3 center, float spread, float reach, std::uint64_t layers) const {
    if ((layers & layers_) == 0) return Region::NoneSeen;
    const float out = Outside(Local(center));
    if (out > reach + kMargin) return Region::NoneSeen;
    // Every centre is then inside the volume, so every sphere is seen.
    if ((layers & ~layers_) == 0 && out + spread < -kMargin) return Region::AllSeen;
    return Region::Undecided;
}

}  // namespace platform
