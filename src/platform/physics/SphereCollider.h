// A sphere around the collider's centre; the radius scales with the largest
// component of the object's scale.
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    physics::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
