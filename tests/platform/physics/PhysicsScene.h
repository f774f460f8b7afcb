// Small scene-building helpers for the physics tests: objects with colliders,
// and a component that writes every trigger call into a shared log.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

// Builds small scenes for the physics tests and records the trigger calls they cause. The
// fixture's helpers create game objects with colliders, and a ball also gets a ContactLog, which
// turns each trigger callback into a line such as "wall enter probe", receiver first. Logs are
// pointed at the fixture's one vector, so lines from different objects keep the order of delivery.
// A test steps the engine, then calls Take to compare the lines and start afresh.
class ContactLog : public platform::Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnTriggerEnter(platform::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, platform::Collider& other) {
        log->push_back(gameObject()->name() + " " + what + " " + other.gameObject()->name());
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    std::vector<std::string> log;

    platform::GameObject* Object(const std::string& name, platform::Vec3 at,
                                 platform::Transform* parent = nullptr) {
        platform::GameObject* go = platform::GameObject::Create(name, parent);
        // Set after parenting and as a world position, so a child lands at the given point
        // whatever its parent's place.
        go->transform()->setPosition(at);
        return go;
    }
    // An object with a sphere collider and a contact log.
    platform::SphereCollider* Ball(const std::string& name, platform::Vec3 at, float radius,
                                   bool trigger = false, platform::Transform* parent = nullptr) {
        platform::GameObject* go = Object(name, at, parent);
        auto* c = go->AddComponent<platform::SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        go->AddComponent<ContactLog>()->log = &log;
        return c;
    }
    platform::BoxCollider* Box(const std::string& name, platform::Vec3 at, platform::Vec3 size) {
        auto* c = Object(name, at)->AddComponent<platform::BoxCollider>();
        c->setSize(size);
        return c;
    }
    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap empties log but keeps its address, which the ContactLogs hold.
        out.swap(log);
        return out;
    }
    using Lines = std::vector<std::string>;
};
