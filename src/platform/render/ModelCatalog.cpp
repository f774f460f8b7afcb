#include "platform/render/ModelCatalog.h"

#include <algorithm>
#include <array>
#include <limits>

namespace platform {

namespace {
// Half extents of the generated shapes, as MeshRenderer describes them.
Vec3 HalfExtents(const std::string& mesh) {
    if (mesh == "cylinder" || mesh == "capsule") return {0.5f, 1.0f, 0.5f};
    if (mesh == "plane") return {5.0f, 0.0f, 5.0f};
    if (mesh == "quad" || mesh == "ring") return {0.5f, 0.5f, 0.0f};
    return {0.5f, 0.5f, 0.5f};
}
}  // namespace

std::vector<ModelCatalog::Entry>& ModelCatalog::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ModelCatalog::Register(const std::string& name, std::vector<ModelPart> parts) {
    for (Entry& e : Entries())
        if (e.name == name) {
            e.parts = std::move(parts);
            return;
        }
    Entries().push_back({name, std::move(parts)});
}

const std::vector<ModelPart>* ModelCatalog::Find(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return &e.parts;
    return nullptr;
}

std::vector<std::string> ModelCatalog::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

ModelCatalog::Bounds ModelCatalog::BoundsOf(const std::vector<ModelPart>& parts) {
    if (parts.empty()) return {};
    constexpr float kBig = std::numeric_limits<float>::max();
    Vec3 lo{kBig, kBig, kBig}, hi{-kBig, -kBig, -kBig};
    for (const ModelPart& p : parts) {
        const Mat4 m = p.Matrix();
        const Vec3 h = HalfExtents(p.mesh);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z};
            const Vec3 w = Vec3(m * Vec4(local, 1));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace platform
