// The top-down minimap camera: follows the player from 100 units up and
// widens by 5 units at each of the player's level-ups.
#pragma once
#include "platform/engine/Component.h"

class Camera;
class playerControl;

class MinimapCamera : public Component {
public:
    static constexpr int kStartSize = 20;
    static constexpr int kGrowthPerLevel = 5;

    Ref<Camera> camera;  // orthographic
    static inline Ref<playerControl> player;
    static inline int cameraSize = kStartSize;

protected:
    void Update() override;
};
