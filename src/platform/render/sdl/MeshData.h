// Geometry on the CPU side, before it goes to the GPU: triangles with a
// normal and a colour per vertex. The colour's fourth byte says how much the
// material's "_Color" tints the vertex (255: fully, 0: keeps its own colour),
// so one mesh can carry a tinted body and fixed details such as eyes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct MeshVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise from outside

    bool empty() const { return indices.empty(); }
    // Whether every triangle's corners share one normal, so that light worked
    // out at the corners is the light of every pixel between them.
    bool FlatFaced() const {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const float* a = vertices[indices[i]].normal;
            for (std::size_t k = 1; k < 3; ++k) {
                const float* b = vertices[indices[i + k]].normal;
                if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) return false;
            }
        }
        return true;
    }
};

}  // namespace platform
