#include "platform/physics/PhysicsDispatch.h"

#include "platform/engine/GameObject.h"

namespace platform {

void PhysicsDispatch::Enter(Component* c, Collider& other) { c->OnTriggerEnter(other); }
void PhysicsDispatch::Stay(Component* c, Collider& other) { c->OnTriggerStay(other); }
void PhysicsDispatch::Exit(Component* c, Collider& other) { c->OnTriggerExit(other); }

std::uint8_t PhysicsDispatch::Bit(physics::ContactPhase phase) {
    switch (phase) {
        case physics::ContactPhase::Enter:
            return Component::kTriggerEnter;
        case physics::ContactPhase::Stay:
            return Component::kTriggerStay;
        case physics::ContactPhase::Exit:
            return Component::kTriggerExit;
    }
    return 0;
}

void PhysicsDispatch::ToObject(GameObject* go, physics::ContactPhase phase, Collider& other) {
    // Index loop over the count at the start: a hook may add components.
    const std::size_t n = go->components().size();
    for (std::size_t i = 0; i < n && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        // A component that does not override the hook marked itself on the
        // first call; most of an object's components never listen.
        if ((c->missing_ & Bit(phase)) || !c->isActiveAndEnabled()) continue;
        switch (phase) {
            case physics::ContactPhase::Enter:
                Enter(c, other);
                break;
            case physics::ContactPhase::Stay:
                Stay(c, other);
                break;
            case physics::ContactPhase::Exit:
                Exit(c, other);
                break;
        }
    }
}

}  // namespace platform
