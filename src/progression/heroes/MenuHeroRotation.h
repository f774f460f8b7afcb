// Lets the player turn the menu hero by dragging. While the pointer is held
// the holder keeps turning, faster the farther the pointer has moved from
// where it went down (at most 1.5 degrees a frame); dragging right turns it
// the other way. A drag within 25 pixels turns the positive way on either
// side. A hero change puts the holder back as it was.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class MenuHeroRotation : public platform::Component {
public:
    platform::Ref<platform::GameObject> heroHolder;
    float rotateSpeed = 10.0f;  // scene data

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCharacterChange();
    platform::Quat defaultRotation_ = platform::math::Identity();
    float startingPosition_ = 0;
    bool dragging_ = false;
};
