// The top-down minimap camera: follows the player from 100 units up and
// widens by 5 units at each of the player's level-ups.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Camera;
}  // namespace platform

class playerControl;

class MinimapCamera : public platform::Component {
public:
    static constexpr int kStartSize = 20;
    static constexpr int kGrowthPerLevel = 5;

    platform::Ref<platform::Camera> camera;  // orthographic
    static inline platform::Ref<playerControl> player;
    static inline int cameraSize = kStartSize;

protected:
    void Update() override;
};
