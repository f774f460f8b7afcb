// Geometry on the CPU side, before it goes to the GPU: triangles with a
// normal and a colour per vertex. The colour's fourth byte says how much the
// material's "_Color" tints the vertex (255: fully, 0: keeps its own colour),
// so one mesh can carry a tinted body and fixed details such as eyes.
#pragma once
#include <cstdint>
#include <vector>

struct MeshVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise from outside

    bool empty() const { return indices.empty(); }
};
