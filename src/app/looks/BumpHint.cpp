#include "app/looks/BumpHint.h"

#include <algorithm>

#include "app/content/Templates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;

BumpHint* BumpHint::Attach(GameObject* root) { return root ? root->AddComponent<BumpHint>() : nullptr; }

void BumpHint::LateUpdate() {
    const double now = Time::realtimeSinceStartup();
    if (prop_ && now >= until_) Restore();
    if (prop_) {
        // Pulses: strongest at the touch, back to its own colours at the end.
        const float k = static_cast<float>((until_ - now) / kFlashSeconds);
        for (auto& [renderer, own] : tinted_)
            if (MeshRenderer* r = renderer.get()) {
                const Color c{own.r + (kFlash.r - own.r) * k, own.g + (kFlash.g - own.g) * k,
                              own.b + (kFlash.b - own.b) * k, own.a};
                r->material.setColor(c);
            }
        return;
    }
    const auto* cc = GetComponent<CharacterController>();
    if (!cc || !cc->enabled() || (cc->collisionFlags() & physics::kCollidedSides) == 0 || now < restUntil_)
        return;
    // What stands against the capsule's side, where the bodies too big to eat meet it.
    using S = CharacterShape;
    const float scale = transform()->lossyScale().x;
    const Vec3 side = transform()->position() + Vec3{0, (S::kBellyHeight + S::BlockedRise()) * scale, 0};
    GameObject* nearest = nullptr;
    float best = 0;
    for (Collider* c : Physics::OverlapSphere(side, (S::kCapsuleRadius + 0.2f) * scale, Physics::kAllLayers,
                                              QueryTriggers::Ignore)) {
        GameObject* go = c->gameObject();
        if (!go->CompareTag("obj")) continue;
        const float d = glm::length(go->transform()->position() - side);
        if (!nearest || d < best) {
            nearest = go;
            best = d;
        }
    }
    if (nearest) Start(*nearest, now);
}

void BumpHint::Start(GameObject& prop, double now) {
    prop_ = &prop;
    until_ = now + kFlashSeconds;
    restUntil_ = until_ + kRest;
    tinted_.clear();
    for (MeshRenderer* r : prop.GetComponentsInChildren<MeshRenderer>())
        tinted_.emplace_back(r, r->material.color());
}

void BumpHint::Restore() {
    for (auto& [renderer, own] : tinted_)
        if (MeshRenderer* r = renderer.get()) r->material.setColor(own);
    tinted_.clear();
    prop_ = nullptr;
}
