#include "match/MinimapCamera.h"

#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

using namespace platform;

void MinimapCamera::Update() {
    playerControl* p = player.get();
    if (!p) return;
    if (Camera* c = camera.get()) c->orthographicSize = static_cast<float>(cameraSize);
    transform()->setPosition(p->transform()->position() + Vec3{0, 100, 0});
    transform()->setLocalEulerAngles({90, 0, 0});
}
