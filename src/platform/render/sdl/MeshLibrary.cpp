#include "platform/render/sdl/MeshLibrary.h"

#include "platform/render/ModelCatalog.h"
#include "platform/system/Log.h"

namespace platform {

MeshData MeshLibrary::Build(std::string_view name, MeshBuilder::Detail detail) {
    if (MeshBuilder::IsPrimitive(name)) return MeshBuilder::Primitive(name, detail);
    MeshData merged;
    if (const auto* parts = ModelCatalog::Find(name))
        for (const ModelPart& part : *parts)
            MeshBuilder::Append(merged, MeshBuilder::Primitive(part.mesh, detail), part.Matrix(), part.color,
                                part.tinted ? 1.0f : 0.0f);
    return merged;
}

int MeshLibrary::Add(const MeshData& data, std::string_view name) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->Upload(data);
    mesh->doubleSided = MeshBuilder::IsDoubleSided(name);
    mesh->flatFaced = data.FlatFaced();
    meshes_.push_back(std::move(mesh));
    return static_cast<int>(meshes_.size() - 1);
}

int MeshLibrary::IndexOf(std::string_view name) {
    if (auto it = index_.find(name); it != index_.end()) return it->second;
    MeshData data = Build(name);
    if (data.empty()) {
        Log::Warning("no mesh or model named '" + std::string(name) + "'; drawing a box");
        data = MeshBuilder::Box();
    }
    const int index = Add(data, name);
    entries_.resize(meshes_.size());
    entries_[static_cast<std::size_t>(index)].name = std::string(name);
    index_.emplace(std::string(name), index);
    return index;
}

int MeshLibrary::CoarseOf(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= entries_.size() || entries_[at].name.empty()) return index;  // a coarse mesh itself
    Entry& entry = entries_[at];
    if (entry.coarse >= 0) return entry.coarse;
    const MeshData data = Build(entry.name, MeshBuilder::Detail::Coarse);
    if (data.empty() || data.indices.size() >= static_cast<std::size_t>(Get(index).triangles()) * 3)
        entry.coarse = index;
    else
        entry.coarse = Add(data, entry.name);
    entries_.resize(meshes_.size());
    return entries_[at].coarse;
}

}  // namespace platform
