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

namespace {
// What the test needs of a camera, worked out once per camera and frame.
struct View {
    const Camera* camera;
    Quat inverseRotation;
    Vec3 position;
    float nearClip, farClip;
    bool orthographic;
    float halfX, halfY;          // orthographic half extents
    float tx, ty, normX, normY;  // perspective side-plane slopes and their normalisers
};

View MakeView(const Camera& cam) {
    View v{};
    v.camera = &cam;
    const Transform* t = cam.transform();
    v.inverseRotation = glm::conjugate(t->rotation());
    v.position = t->position();
    v.nearClip = cam.nearClipPlane;
    v.farClip = cam.farClipPlane;
    v.orthographic = cam.orthographic;
    const float aspect = cam.aspect();
    v.halfY = cam.orthographicSize;
    v.halfX = v.halfY * aspect;
    v.ty = std::tan(cam.fieldOfView * math::kDeg2Rad / 2);
    v.tx = v.ty * aspect;
    v.normX = 1.0f / std::sqrt(1 + v.tx * v.tx);
    v.normY = 1.0f / std::sqrt(1 + v.ty * v.ty);
    return v;
}

// The bounds sphere of one renderer, worked out once per frame for all cameras.
struct Sphere {
    int layer;
    Vec3 center;
    float radius;
};

bool Seen(const Sphere& r, const View& v) {
    if (!v.camera->LayerVisible(r.layer)) return false;
    const Vec3 c = v.inverseRotation * (r.center - v.position);
    const float radius = r.radius;
    if (c.z + radius < v.nearClip || c.z - radius > v.farClip) return false;
    if (v.orthographic) return std::fabs(c.x) <= v.halfX + radius && std::fabs(c.y) <= v.halfY + radius;
    // Distance from the centre to each side plane of the view pyramid.
    const float outX = (std::fabs(c.x) - v.tx * c.z) * v.normX;
    const float outY = (std::fabs(c.y) - v.ty * c.z) * v.normY;
    return outX <= radius && outY <= radius;
}

Sphere SphereOf(const MeshRenderer& r) {
    return {r.gameObject()->layer(), r.WorldBoundsCenter(), r.WorldBoundsRadius()};
}
}  // namespace

bool RendererVisibility::SeenBy(const MeshRenderer& r, const Camera& cam) {
    return Seen(SphereOf(r), MakeView(cam));
}

void RendererVisibility::Run() {
    auto& renderers = Renderers();
    static std::vector<View> views;  // kept between frames: no allocation per frame
    views.clear();
    for (const Camera* c : Camera::allCameras()) views.push_back(MakeView(*c));
    // Messages may switch renderers off (and out of the list): walk by index.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        const Sphere s = SphereOf(*r);
        const bool seen = std::any_of(views.begin(), views.end(), [&s](const View& v) { return Seen(s, v); });
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        r->gameObject()->SendMessage(seen ? "OnBecameVisible" : "OnBecameInvisible");
    }
}
