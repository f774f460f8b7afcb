#include "platform/render/RendererVisibility.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

std::vector<MeshRenderer*>& RendererVisibility::Renderers() {
    // Enabled renderers; OnDisable runs before a renderer is freed.
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

void RendererVisibility::Add(MeshRenderer* r) {
    Renderers().push_back(r);
    auto hook = Delegate<>::Bind<&RendererVisibility::Run>();
    if (!Engine::Get().renderHooks.Contains(hook)) Engine::Get().renderHooks.Add(hook);
}

void RendererVisibility::Remove(MeshRenderer* r) { std::erase(Renderers(), r); }

bool RendererVisibility::SeenBy(const MeshRenderer& r, const Camera& cam) {
    if (!cam.LayerVisible(r.gameObject()->layer())) return false;
    const Transform* t = cam.transform();
    const Vec3 c = glm::conjugate(t->rotation()) * (r.WorldBoundsCenter() - t->position());
    const float radius = r.WorldBoundsRadius();
    if (c.z + radius < cam.nearClipPlane || c.z - radius > cam.farClipPlane) return false;
    const float aspect = cam.aspect();
    if (cam.orthographic) {
        const float halfY = cam.orthographicSize, halfX = halfY * aspect;
        return std::fabs(c.x) <= halfX + radius && std::fabs(c.y) <= halfY + radius;
    }
    // Distance from the centre to each side plane of the view pyramid.
    const float ty = std::tan(cam.fieldOfView * math::kDeg2Rad / 2), tx = ty * aspect;
    const float outX = (std::fabs(c.x) - tx * c.z) / std::sqrt(1 + tx * tx);
    const float outY = (std::fabs(c.y) - ty * c.z) / std::sqrt(1 + ty * ty);
    return outX <= radius && outY <= radius;
}

void RendererVisibility::Run() {
    auto& renderers = Renderers();
    const auto& cameras = Camera::allCameras();
    // Messages may switch renderers off (and out of the list): walk by index.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        const bool seen =
            std::any_of(cameras.begin(), cameras.end(), [r](const Camera* c) { return SeenBy(*r, *c); });
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        r->gameObject()->SendMessage(seen ? "OnBecameVisible" : "OnBecameInvisible");
    }
}
