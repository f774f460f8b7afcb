#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"

namespace platform {

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    ShapeChanged();
}

physics::Shape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    return physics::Shape::Box(t->TransformPoint(center()), t->rotation(),
                               glm::abs(size_ * t->lossyScale()) * 0.5f);
}

}  // namespace platform
