#include "app/content/CameraFollow.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void CameraFollow::LateUpdate() {
    if (!target_) target_ = GameObject::FindWithTag("Player");
    GameObject* t = target_.get();
    if (!t) return;
    Vec3 at = t->transform()->position();
    if (halfSize > 0) {
        at.x = std::clamp(at.x, -halfSize + marginSide, halfSize - marginSide);
        at.z = std::clamp(at.z, -halfSize + marginBehind, halfSize - marginAhead);
    }
    transform()->setPosition(at + offset);
}
