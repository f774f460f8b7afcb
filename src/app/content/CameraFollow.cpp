#include "app/content/CameraFollow.h"

#include "platform/engine/GameObject.h"

void CameraFollow::LateUpdate() {
    if (!target_) target_ = GameObject::FindWithTag("Player");
    if (GameObject* t = target_.get()) transform()->setPosition(t->transform()->position() + offset);
}
