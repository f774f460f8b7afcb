// A capsule along one of the object's local axes (direction 0 = x, 1 = y,
// 2 = z). Height is the whole length, caps included; a height below twice the
// radius makes a sphere. Both scale with the largest scale component.
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    physics::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace platform
