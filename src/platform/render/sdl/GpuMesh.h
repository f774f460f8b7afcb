// A mesh on the GPU: vertex and index buffers in a vertex array, with the
// per-instance attributes (model matrix, colour) read from a shared instance
// buffer at an offset given per draw, so that every copy of a prop in view
// costs one instanced draw together.
#pragma once
#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/sdl/MeshData.h"

// One drawn copy: where it is and its material colour.
namespace platform {

struct MeshInstance {
    float model[16];
    float color[4];
};

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    // Draws `count` instances starting at instance `first` of the bound instance buffer.
    void DrawInstanced(GLuint instanceBuffer, std::size_t first, std::size_t count) const;
    bool doubleSided = false;
    bool flatFaced = false;  // see MeshData::FlatFaced
    std::size_t triangles() const { return static_cast<std::size_t>(indexCount_) / 3; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
