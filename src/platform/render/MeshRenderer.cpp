#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RendererVisibility.h"

Vec3 MeshRenderer::LocalBoundsSize() const {
    if (boundsSize != Vec3{0, 0, 0}) return boundsSize;
    if (mesh == "cylinder" || mesh == "capsule") return {1, 2, 1};
    if (mesh == "plane") return {10, 0, 10};
    if (mesh == "quad") return {1, 1, 0};
    return {1, 1, 1};  // box, sphere, cone and models
}

bool MeshRenderer::RefreshWorldBounds() const {
    const std::uint64_t stamp = transform()->WorldStamp();
    // The mesh's name only counts while no bounds size is given; comparing it
    // every frame for every renderer showed in profiles.
    if (stamp == boundsStamp_ && boundsSize == boundsSizeSeen_ && boundsCenter == boundsCenterSeen_ &&
        (boundsSize != Vec3{0, 0, 0} || mesh == meshSeen_))
        return false;
    boundsStamp_ = stamp;
    boundsSizeSeen_ = boundsSize;
    boundsCenterSeen_ = boundsCenter;
    meshSeen_ = mesh;
    worldCenter_ = transform()->TransformPoint(boundsCenter);
    const Vec3 s = transform()->lossyScale();
    const Vec3 half = LocalBoundsSize() * 0.5f * Vec3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    worldRadius_ = glm::length(half);
    ++boundsVersion_;
    return true;
}

Vec3 MeshRenderer::WorldBoundsCenter() const {
    RefreshWorldBounds();
    return worldCenter_;
}

float MeshRenderer::WorldBoundsRadius() const {
    RefreshWorldBounds();
    return worldRadius_;
}

void MeshRenderer::OnEnable() { RendererVisibility::Add(this); }

void MeshRenderer::OnDisable() {
    // Going away is not reported as becoming invisible: the object's other
    // components may be switching off in the same moment.
    RendererVisibility::Remove(this);
    visible_ = false;
}
