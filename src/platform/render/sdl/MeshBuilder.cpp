#include "platform/render/sdl/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kTau = 2.0f * math::kPi;

std::uint32_t AddVertex(MeshData& m, Vec3 p, Vec3 n) {
    MeshVertex v{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {255, 255, 255, 255}};
    m.vertices.push_back(v);
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void AddTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat face from four corners in counter-clockwise order seen from outside.
void AddFace(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const auto i0 = AddVertex(m, a, n), i1 = AddVertex(m, b, n), i2 = AddVertex(m, c, n),
               i3 = AddVertex(m, d, n);
    AddTriangle(m, i0, i1, i2);
    AddTriangle(m, i0, i2, i3);
}

// A disc at height y facing up (or down), radius r.
void AddDisc(MeshData& m, float y, float r, int slices, bool up) {
    const Vec3 n{0, up ? 1.0f : -1.0f, 0};
    const auto centre = AddVertex(m, {0, y, 0}, n);
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i <= slices; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
        AddVertex(m, {r * std::cos(a), y, r * std::sin(a)}, n);
    }
    for (int i = 0; i < slices; ++i) {
        const auto a = first + static_cast<std::uint32_t>(i), b = a + 1;
        // Angles grow from +X towards +Z, which seen from above is clockwise.
        if (up)
            AddTriangle(m, centre, b, a);
        else
            AddTriangle(m, centre, a, b);
    }
}

// Rows of a surface of revolution: for each row a radius, a height and the
// normal's (radial, vertical) parts. Smooth normals around.
struct Row {
    float radius, y, nr, ny;
};

void AddLathe(MeshData& m, const Row* rows, int count, int slices) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    for (int r = 0; r < count; ++r) {
        for (int i = 0; i <= slices; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
            const float c = std::cos(a), s = std::sin(a);
            const Row& row = rows[r];
            AddVertex(m, {row.radius * c, row.y, row.radius * s},
                      glm::normalize(Vec3{row.nr * c, row.ny, row.nr * s}));
        }
    }
    for (int r = 0; r + 1 < count; ++r) {
        for (int i = 0; i < slices; ++i) {
            const auto a = first + static_cast<std::uint32_t>(r) * ring + static_cast<std::uint32_t>(i);
            const auto b = a + 1, c = a + ring, d = c + 1;
            // Rows go from the bottom up; angles turn clockwise seen from above.
            // A row closed to a point (a pole, an apex) makes one of the two a
            // sliver that covers no pixel but still costs the driver: left out.
            if (rows[r].radius > 0) AddTriangle(m, a, c, b);
            if (rows[r + 1].radius > 0) AddTriangle(m, b, c, d);
        }
    }
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

bool MeshBuilder::IsPrimitive(std::string_view n) {
    return n == "box" || n == "sphere" || n == "cylinder" || n == "capsule" || n == "cone" || n == "plane" ||
           n == "quad" || n == "ring";
}

bool MeshBuilder::IsDoubleSided(std::string_view n) { return n == "plane" || n == "quad" || n == "ring"; }

MeshData MeshBuilder::Primitive(std::string_view n, Detail detail) {
    const bool coarse = detail == Detail::Coarse;
    if (n == "box") return Box();
    if (n == "sphere") return coarse ? Sphere(8, 6) : Sphere();
    if (n == "cylinder") return coarse ? Cylinder(8) : Cylinder();
    if (n == "capsule") return coarse ? Capsule(8, 4) : Capsule();
    if (n == "cone") return coarse ? Cone(8) : Cone();
    if (n == "plane") return Plane();
    if (n == "quad") return Quad();
    if (n == "ring") return coarse ? Ring(0.36f, 12) : Ring();
    return {};
}

MeshData MeshBuilder::Box() {
    MeshData m;
    const float h = 0.5f;
    const Vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                       {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    AddFace(m, p[0], p[3], p[2], p[1]);  // -Z
    AddFace(m, p[4], p[5], p[6], p[7]);  // +Z
    AddFace(m, p[0], p[4], p[7], p[3]);  // -X
    AddFace(m, p[1], p[2], p[6], p[5]);  // +X
    AddFace(m, p[3], p[7], p[6], p[2]);  // +Y
    AddFace(m, p[0], p[1], p[5], p[4]);  // -Y
    return m;
}

MeshData MeshBuilder::Sphere(int slices, int stacks) {
    MeshData m;
    std::vector<Row> rows;
    for (int j = 0; j <= stacks; ++j) {
        const float phi = math::kPi * (static_cast<float>(j) / static_cast<float>(stacks) - 0.5f);
        const bool pole = j == 0 || j == stacks;  // exactly closed, not a sliver of a ring
        rows.push_back(
            {pole ? 0.0f : 0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    AddLathe(m, rows.data(), static_cast<int>(rows.size()), slices);
    return m;
}

MeshData MeshBuilder::Cylinder(int slices) {
    MeshData m;
    const Row rows[] = {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}};
    AddLathe(m, rows, 2, slices);
    AddDisc(m, 1, 0.5f, slices, true);
    AddDisc(m, -1, 0.5f, slices, false);
    return m;
}

MeshData MeshBuilder::Capsule(int slices, int stacks) {
    MeshData m;
    std::vector<Row> rows;
    const int half = std::max(stacks / 2, 2);
    for (int j = 0; j <= half; ++j) {  // lower cap, bottom up
        const float phi = math::kPi / 2 * (static_cast<float>(j) / static_cast<float>(half) - 1.0f);
        rows.push_back({j == 0 ? 0.0f : 0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi),
                        std::sin(phi)});
    }
    for (int j = 0; j <= half; ++j) {  // upper cap
        const float phi = math::kPi / 2 * static_cast<float>(j) / static_cast<float>(half);
        rows.push_back({j == half ? 0.0f : 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi),
                        std::sin(phi)});
    }
    AddLathe(m, rows.data(), static_cast<int>(rows.size()), slices);
    return m;
}

MeshData MeshBuilder::Cone(int slices) {
    MeshData m;
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const float nr = 1.0f, ny = 0.5f;
    const Row rows[] = {{0.5f, -0.5f, nr, ny}, {0.0f, 0.5f, nr, ny}};
    AddLathe(m, rows, 2, slices);
    AddDisc(m, -0.5f, 0.5f, slices, false);
    return m;
}

MeshData MeshBuilder::Plane() {
    MeshData m;
    AddFace(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return m;
}

MeshData MeshBuilder::Quad() {
    MeshData m;
    AddFace(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return m;
}

MeshData MeshBuilder::Ring(float inner, int slices) {
    MeshData m;
    const Vec3 n{0, 0, -1};
    const float outer = 0.5f;
    for (int i = 0; i <= slices; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
        const float c = std::cos(a), s = std::sin(a);
        AddVertex(m, {outer * c, outer * s, 0}, n);
        AddVertex(m, {inner * c, inner * s, 0}, n);
    }
    for (int i = 0; i < slices; ++i) {
        const auto o0 = static_cast<std::uint32_t>(2 * i), i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
        // Angles turn counter-clockwise seen from +Z, so from -Z (the front) clockwise.
        AddTriangle(m, o0, i0, o1);
        AddTriangle(m, o1, i0, i1);
    }
    return m;
}

void MeshBuilder::Append(MeshData& into, const MeshData& part, const Mat4& transform, Color color,
                         float tint) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the winding inside out; swap it back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    const std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(tint)};
    for (const MeshVertex& v : part.vertices) {
        const Vec3 p = Vec3(transform * Vec4{v.position[0], v.position[1], v.position[2], 1});
        Vec3 n = normalMatrix * Vec3{v.normal[0], v.normal[1], v.normal[2]};
        n = glm::length2(n) > 0 ? glm::normalize(n) : Vec3{0, 1, 0};
        MeshVertex out{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {rgba[0], rgba[1], rgba[2], rgba[3]}};
        into.vertices.push_back(out);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const auto a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        if (mirrored)
            into.indices.insert(into.indices.end(), {a, c, b});
        else
            into.indices.insert(into.indices.end(), {a, b, c});
    }
}

}  // namespace platform
