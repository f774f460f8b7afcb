// A box of the given size around the collider's centre, turned and scaled
// with the object (each axis by its own scale component).
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

protected:
    physics::Shape WorldShape() const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace platform
