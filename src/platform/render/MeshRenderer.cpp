#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/render/RendererVisibility.h"

namespace platform {

namespace {
enum MeshShape { kUnitBox, kUpright, kPlane, kQuad };

// Names are told apart by length first: the common case, a model name, is
// settled without comparing characters.
int ShapeOf(const std::string& mesh) {
    switch (mesh.size()) {
        case 4:
            return mesh == "quad" ? kQuad : kUnitBox;
        case 5:
            return mesh == "plane" ? kPlane : kUnitBox;
        case 7:
            return mesh == "capsule" ? kUpright : kUnitBox;
        case 8:
            return mesh == "cylinder" ? kUpright : kUnitBox;
        default:
            return kUnitBox;
    }
}
}  // namespace

void MeshRenderer::SetMesh(std::string mesh) {
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    BoundsDataEdited();
}

void MeshRenderer::SetBoundsSize(Vec3 size) {
    if (size == boundsSize_) return;
    boundsSize_ = size;
    BoundsDataEdited();
}

void MeshRenderer::SetBoundsCenter(Vec3 center) {
    if (center == boundsCenter_) return;
    boundsCenter_ = center;
    BoundsDataEdited();
}

// A disabled renderer is not watched; enabling it lists it anyway.
void MeshRenderer::BoundsDataEdited() {
    if (slot_ >= 0) TransformChanges::Enlist(this);
}

Vec3 MeshRenderer::LocalBoundsSize() const {
    if (boundsSize_ != Vec3{0, 0, 0}) return boundsSize_;
    switch (ShapeOf(mesh_)) {
        case kUpright:
            return {1, 2, 1};
        case kPlane:
            return {10, 0, 10};
        case kQuad:
            return {1, 1, 0};
        default:
            return {1, 1, 1};  // box, sphere, cone and models
    }
}

int MeshRenderer::MeshShape() const { return ShapeOf(mesh_); }

bool MeshRenderer::RefreshWorldBounds() const {
    const std::uint64_t stamp = transform()->WorldStamp();
    if (stamp == boundsStamp_ && !BoundsDataChanged()) return false;
    boundsStamp_ = stamp;
    boundsSizeSeen_ = boundsSize_;
    boundsCenterSeen_ = boundsCenter_;
    meshShapeSeen_ = ShapeOf(mesh_);
    worldCenter_ = transform()->TransformPoint(boundsCenter_);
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

bool MeshRenderer::isVisible() const {
    return followed_ ? visible_ : RendererVisibility::SeenAtLastPass(*this);
}

void MeshRenderer::OnEnable() { RendererVisibility::Add(this); }

void MeshRenderer::OnDisable() {
    // Going away is not reported as becoming invisible: the object's other
    // components may be switching off in the same moment.
    RendererVisibility::Remove(this);
    visible_ = false;
}

}  // namespace platform
