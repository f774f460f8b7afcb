#include "platform/render/sdl/MeshLibrary.h"

#include "platform/render/ModelCatalog.h"
#include "platform/render/sdl/MeshBuilder.h"
#include "platform/system/Log.h"

MeshData MeshLibrary::Build(std::string_view name) {
    if (MeshBuilder::IsPrimitive(name)) return MeshBuilder::Primitive(name);
    MeshData merged;
    if (const auto* parts = ModelCatalog::Find(name))
        for (const ModelPart& part : *parts)
            MeshBuilder::Append(merged, MeshBuilder::Primitive(part.mesh), part.Matrix(), part.color,
                                part.tinted ? 1.0f : 0.0f);
    return merged;
}

int MeshLibrary::IndexOf(std::string_view name) {
    if (auto it = index_.find(name); it != index_.end()) return it->second;
    MeshData data = Build(name);
    if (data.empty()) {
        Log::Warning("no mesh or model named '" + std::string(name) + "'; drawing a box");
        data = MeshBuilder::Box();
    }
    auto mesh = std::make_unique<GpuMesh>();
    mesh->Upload(data);
    mesh->doubleSided = MeshBuilder::IsDoubleSided(name);
    meshes_.push_back(std::move(mesh));
    const int index = static_cast<int>(meshes_.size() - 1);
    index_.emplace(std::string(name), index);
    return index;
}
