#include "app/content/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

using namespace platform;

CameraFollow::Margins CameraFollow::MarginsFor(const Camera& camera) const {
    const float tanHalf = math::Tan(camera.fieldOfView * 0.5f * math::kDeg2Rad);
    const float pitch = transform()->eulerAngles().x * math::kDeg2Rad;
    const float height = std::max(offset.y, 1e-3f);
    // The ground point seen at (1 - outsideAhead) of the screen's height, in
    // the middle column, lies this far ahead of the camera.
    const float up = math::Atan((1 - 2 * outsideAhead) * tanHalf);
    const float down = std::max(pitch - up, 1e-3f);
    const float ahead = height / math::Tan(down) + offset.z;
    // At the followed point's depth, (0.5 - outsideSide) of the width either side.
    const float depth = glm::length(Vec2{offset.y, offset.z});
    const float side = (1 - 2 * outsideSide) * depth * camera.aspect() * tanHalf;
    return {std::max(ahead, 0.0f), side};
}

void CameraFollow::LateUpdate() {
    if (!target_) target_ = GameObject::FindWithTag("Player");
    GameObject* t = target_.get();
    if (!t) return;
    Vec3 at = t->transform()->position();
    const Camera* camera = GetComponent<Camera>();
    if (halfSize > 0 && camera) {
        const Margins m = MarginsFor(*camera);
        // A map narrower than the view: keep to its middle.
        const float sideStop = std::max(halfSize - m.side, 0.0f);
        at.x = std::clamp(at.x, -sideStop, sideStop);
        const float far = halfSize - m.ahead, near = -halfSize + marginBehind;
        at.z = far > near ? std::clamp(at.z, near, far) : 0.5f * (near + far);
    }
    transform()->setPosition(at + offset);
}
