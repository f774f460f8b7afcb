#include "match/cameraRay.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace {
void Tint(MeshRenderer& r, float alpha) {
    if (r.material.HasProperty("_Color"))
        r.material.SetColor("_Color", r.material.GetColor("_Color").WithAlpha(alpha));
}

void TintTree(Transform& t, float alpha) {
    if (auto* r = t.gameObject()->GetComponent<MeshRenderer>()) Tint(*r, alpha);
    for (Transform* child : t.children()) TintTree(*child, alpha);
}
}  // namespace

void cameraRay::SetAlpha(GameObject& go, float alpha) {
    if (go.transform()->childCount() > 0)
        TintTree(*go.transform(), alpha);
    else if (auto* r = go.GetComponent<MeshRenderer>())
        Tint(*r, alpha);
}

void cameraRay::FixedUpdate() {
    RaycastHit hit;
    if (!Physics::Raycast(transform()->position(), transform()->forward(), hit)) return;
    GameObject* seen = hit.collider->gameObject();
    if (seen->CompareTag("obj") || seen->CompareTag("hideEnv")) {
        if (hitObj.get() == seen) return;
        if (GameObject* old = hitObj.get()) SetAlpha(*old, 1.0f);
        hitObj = seen;
        SetAlpha(*seen, kFadedAlpha);
        return;
    }
    if (GameObject* old = hitObj.get()) {
        SetAlpha(*old, 1.0f);
        hitObj = nullptr;
    }
}
