#include "app/content/ArrowLabel.h"

#include "platform/engine/GameObject.h"

using namespace platform;

Vec2 ArrowLabel::Inward() const {
    const Transform* arrow = transform()->parent();
    if (!arrow) return {0, 1};
    // The arrow sits at its place on the canvas, whose origin is the middle.
    const Vec3 at = arrow->localPosition();
    const float len = glm::length(Vec2{at.x, at.y});
    return len > 1e-3f ? -Vec2{at.x, at.y} / len : Vec2{0, 1};
}

void ArrowLabel::LateUpdate() {
    Transform* arrow = transform()->parent();
    if (!arrow) return;
    const Vec2 inward = Inward() * (distance + inwards);
    transform()->setLocalPosition({inward.x, inward.y, 0});
    // The arrow turns to point; its name does not.
    transform()->setLocalRotation(glm::inverse(arrow->localRotation()));
}
