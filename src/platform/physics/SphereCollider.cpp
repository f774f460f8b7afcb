#include "platform/physics/SphereCollider.h"

#include "platform/engine/GameObject.h"

namespace platform {

void SphereCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

physics::Shape SphereCollider::WorldShape() const {
    return physics::Shape::Sphere(transform()->TransformPoint(center()), std::abs(radius_) * UniformScale());
}

}  // namespace platform
