// Meshes by the names renderers give: the generated shapes, and the game's
// models (compositions of shapes from the model catalog) merged into one mesh
// each, in full detail and, for pictures shown small, in a coarse form. Built
// on first use and kept for the run; an unknown name shows a box so that a
// typo is visible rather than silently missing.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/GpuMesh.h"
#include "platform/render/sdl/MeshBuilder.h"

namespace platform {

class MeshLibrary {
public:
    // Index of the mesh for a name (built now when new).
    int IndexOf(std::string_view name);
    // Index of the coarse form of the mesh at `index` (built now when new); the
    // same index for a mesh that has no round parts to simplify.
    int CoarseOf(int index);
    GpuMesh& Get(int index) { return *meshes_[static_cast<std::size_t>(index)]; }
    std::size_t size() const { return meshes_.size(); }

    // The CPU geometry for a name: a shape, a model, or empty.
    static MeshData Build(std::string_view name, MeshBuilder::Detail detail = MeshBuilder::Detail::Full);

private:
    struct Entry {
        std::string name;
        int coarse = -1;  // not built yet
    };
    int Add(const MeshData& data, std::string_view name);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
    std::vector<std::unique_ptr<GpuMesh>> meshes_;
    std::vector<Entry> entries_;  // by index, full-detail meshes only
};

}  // namespace platform
