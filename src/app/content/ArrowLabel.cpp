#include "app/content/ArrowLabel.h"

#include "platform/engine/GameObject.h"

void ArrowLabel::LateUpdate() {
    Transform* arrow = transform()->parent();
    if (!arrow) return;
    // The arrow sits at its place on the canvas, whose origin is the middle.
    const Vec3 at = arrow->localPosition();
    const float len = glm::length(Vec2{at.x, at.y});
    const Vec2 inward = len > 1e-3f ? -Vec2{at.x, at.y} / len : Vec2{0, 1};
    transform()->setLocalPosition({inward.x * distance, inward.y * distance, 0});
    // The arrow turns to point; its name does not.
    transform()->setLocalRotation(glm::inverse(arrow->localRotation()));
}
