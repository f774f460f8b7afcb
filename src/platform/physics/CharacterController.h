// A character's upright capsule that moves only through Move(): it goes where
// it is told and slides along solid colliders in its way (walls, props), but
// not along triggers or the colliders of its own object tree. It is itself a
// solid collider, so it shows up in trigger contacts and ray casts. The
// capsule stays upright whatever the object's rotation; radius and height
// scale with the largest scale component. A disabled controller does not move.
#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/core/CharacterMover.h"

namespace platform {

class CharacterController : public Collider {
public:
    CharacterController() { alwaysSolid_ = true; }

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    // Read at each Move.
    float skinWidth = 0.08f;
    float slopeLimit = 45.0f;  // degrees

    // Moves by `motion` (world units) and returns where it touched something.
    physics::CollisionFlags Move(Vec3 motion);
    // Whether the last Move ended standing on something.
    bool isGrounded() const { return (flags_ & physics::kCollidedBelow) != 0; }
    physics::CollisionFlags collisionFlags() const { return static_cast<physics::CollisionFlags>(flags_); }
    // The last Move's displacement per second of game time.
    Vec3 velocity() const { return velocity_; }

protected:
    physics::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    std::uint8_t flags_ = physics::kCollidedNone;
    Vec3 velocity_{0, 0, 0};
};

}  // namespace platform
