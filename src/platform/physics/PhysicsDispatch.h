// Calls the trigger hooks of components. The hooks are protected members of
// Component; this class is its one friend on the physics side.
#pragma once
#include <cstdint>

#include "platform/physics/core/Types.h"

namespace platform {

class Collider;
class Component;
class GameObject;

class PhysicsDispatch {
public:
    static void Enter(Component* c, Collider& other);
    static void Stay(Component* c, Collider& other);
    static void Exit(Component* c, Collider& other);
    // Every active and enabled component of the object, in order. Components
    // added by a hook wait for the next contact.
    static void ToObject(GameObject* go, physics::ContactPhase phase, Collider& other);

private:
    static std::uint8_t Bit(physics::ContactPhase phase);
};

}  // namespace platform
