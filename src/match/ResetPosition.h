// Keeps its object at its parent's origin after everything else has moved
// this frame (effects that must stay glued to a character).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class ResetPosition : public platform::Component {
protected:
    void LateUpdate() override { transform()->setLocalPosition({0, 0, 0}); }
};
