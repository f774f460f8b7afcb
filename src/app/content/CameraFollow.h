// Keeps the main camera at a fixed offset from the player, looking the same
// way, after everything has moved this frame.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class CameraFollow : public Component {
public:
    Vec3 offset{0, 18, -14};

protected:
    void LateUpdate() override;

private:
    Ref<GameObject> target_;
};
