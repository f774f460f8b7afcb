#include "match/cameraRay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;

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

namespace {
// A prop's solid body may reach above the drawn prop (its height decides who
// can eat it); the view passes over that part as the eye does.
bool AboveTheDrawing(const RaycastHit& hit) {
    GameObject* go = hit.collider->gameObject();
    if (!go->CompareTag("obj")) return false;
    const auto* r = go->GetComponent<MeshRenderer>();
    if (!r) return false;
    const float top =
        r->WorldBoundsCenter().y + r->LocalBoundsSize().y * std::abs(go->transform()->lossyScale().y) / 2;
    return hit.point.y > top + 1e-3f;
}
}  // namespace

void cameraRay::FixedUpdate() {
    Physics::RaycastNonAlloc(hits_, transform()->position(), transform()->forward());
    const auto first =
        std::find_if(hits_.begin(), hits_.end(), [](const RaycastHit& h) { return !AboveTheDrawing(h); });
    if (first == hits_.end()) return;
    const RaycastHit& hit = *first;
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
