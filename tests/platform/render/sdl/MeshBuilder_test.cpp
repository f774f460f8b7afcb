// The generated shapes: the sizes renderers are promised, faces that point
// outwards with windings that agree, and models merged without turning a
// mirrored part inside out.
#include "platform/render/sdl/MeshBuilder.h"

#include <gtest/gtest.h>

#include "platform/window/sdl/WindowOptions.h"

using namespace platform;

namespace {
Vec3 P(const MeshVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }
Vec3 N(const MeshVertex& v) { return {v.normal[0], v.normal[1], v.normal[2]}; }

void ExpectExtents(const MeshData& m, Vec3 half, const char* name) {
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, P(v));
        hi = glm::max(hi, P(v));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hi[i], half[i], 1e-4f) << name << " axis " << i;
        EXPECT_NEAR(lo[i], -half[i], 1e-4f) << name << " axis " << i;
    }
}

// Every triangle has an area and its winding (counter-clockwise from outside)
// agrees with its vertices' normals, and on a closed shape centred at the origin the normals
// point away from the centre.
void ExpectOutwards(const MeshData& m, bool closed, const char* name) {
    int bad = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const Vec3 face =
            glm::cross(P(m.vertices[m.indices[i + 1]]) - P(a), P(m.vertices[m.indices[i + 2]]) - P(a));
        // A sliver covers no pixel but costs the driver as much as a face.
        if (glm::length(face) < 1e-9f) {
            ++bad;
            continue;
        }
        if (glm::dot(face, N(a)) <= 0) ++bad;
        if (closed && glm::dot(N(a), P(a)) < -1e-4f) ++bad;
    }
    EXPECT_EQ(bad, 0) << name;
}
}  // namespace

TEST(MeshBuilderTest, ShapesHaveTheirSizesAndFaceOutwards) {
    const struct {
        const char* name;
        Vec3 half;
        bool closed;
    } shapes[] = {{"box", {0.5f, 0.5f, 0.5f}, true},   {"sphere", {0.5f, 0.5f, 0.5f}, true},
                  {"cylinder", {0.5f, 1, 0.5f}, true}, {"capsule", {0.5f, 1, 0.5f}, true},
                  {"cone", {0.5f, 0.5f, 0.5f}, true},  {"plane", {5, 0, 5}, false},
                  {"quad", {0.5f, 0.5f, 0}, false},    {"ring", {0.5f, 0.5f, 0}, false}};
    for (const auto detail : {MeshBuilder::Detail::Full, MeshBuilder::Detail::Coarse}) {
        for (const auto& s : shapes) {
            const MeshData m = MeshBuilder::Primitive(s.name, detail);
            ASSERT_FALSE(m.empty()) << s.name;
            ExpectExtents(m, s.half, s.name);
            ExpectOutwards(m, s.closed, s.name);
        }
    }
    EXPECT_TRUE(MeshBuilder::Primitive("Hero/Nobody").empty());
}

// The coarse forms are what make the small pictures cheap: the round shapes
// have fewer triangles, the flat ones stay as they are.
TEST(MeshBuilderTest, CoarseShapesAreCheaperOnlyWhereRound) {
    const auto triangles = [](const char* name, MeshBuilder::Detail detail) {
        return MeshBuilder::Primitive(name, detail).indices.size() / 3;
    };
    for (const char* round : {"sphere", "cylinder", "capsule", "cone", "ring"})
        EXPECT_LE(triangles(round, MeshBuilder::Detail::Coarse) * 2,
                  triangles(round, MeshBuilder::Detail::Full))
            << round;
    for (const char* flat : {"box", "plane", "quad"})
        EXPECT_EQ(triangles(flat, MeshBuilder::Detail::Coarse), triangles(flat, MeshBuilder::Detail::Full))
            << flat;
}

TEST(MeshBuilderTest, MergedPartsKeepTheirFacesOutwardsEvenMirrored) {
    MeshData merged;
    const Mat4 mirrored = glm::scale(Mat4(1), Vec3{-1, 1, 1});
    MeshBuilder::Append(merged, MeshBuilder::Box(), glm::translate(Mat4(1), {2, 0, 0}), {1, 0, 0, 1}, 0);
    MeshBuilder::Append(merged, MeshBuilder::Box(), mirrored, {0, 1, 0, 1}, 1);
    ASSERT_EQ(merged.vertices.size(), 2 * MeshBuilder::Box().vertices.size());
    // The second box sits at the origin: check its half of the triangles.
    MeshData second;
    second.vertices = merged.vertices;
    second.indices.assign(merged.indices.begin() + static_cast<long>(merged.indices.size() / 2),
                          merged.indices.end());
    ExpectOutwards(second, true, "mirrored box");
    // Fixed colours keep their colour, tinted parts say so in the fourth byte.
    EXPECT_EQ(merged.vertices.front().color[0], 255);
    EXPECT_EQ(merged.vertices.front().color[3], 0);
    EXPECT_EQ(merged.vertices.back().color[3], 255);
}

TEST(WindowOptionsTest, WindowSizesAreWidthByHeight) {
    const struct {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {{"1920x1080", true, 1920, 1080}, {"640X360", true, 640, 360}, {"1920", false, 0, 0},
                 {"x1080", false, 0, 0},          {"1920x", false, 0, 0},      {"1920x1080x2", false, 0, 0},
                 {"-5x100", false, 0, 0},         {"32x32", false, 0, 0},      {"99999x100", false, 0, 0}};
    for (const auto& c : cases) {
        int w = 7, h = 7;
        EXPECT_EQ(WindowOptions::ParseSize(c.text, w, h), c.ok) << c.text;
        EXPECT_EQ(w, c.ok ? c.w : 7) << c.text;
        EXPECT_EQ(h, c.ok ? c.h : 7) << c.text;
    }
}

// Shapes of flat faces are lit per vertex; a round part anywhere in a model
// must keep the whole model lit per pixel.
TEST(MeshBuilderTest, OnlyShapesOfFlatFacesCountAsFlatFaced) {
    for (const char* flat : {"box", "plane", "quad", "ring"})
        EXPECT_TRUE(MeshBuilder::Primitive(flat).FlatFaced()) << flat;
    for (const char* round : {"sphere", "cylinder", "capsule", "cone"})
        for (const auto detail : {MeshBuilder::Detail::Full, MeshBuilder::Detail::Coarse})
            EXPECT_FALSE(MeshBuilder::Primitive(round, detail).FlatFaced()) << round;

    MeshData boxes;
    MeshBuilder::Append(boxes, MeshBuilder::Box(), glm::scale(Mat4(1), Vec3{3, 1, 0.5f}), {1, 0, 0, 1}, 1);
    MeshBuilder::Append(boxes, MeshBuilder::Box(), glm::rotate(Mat4(1), 0.7f, Vec3{0, 1, 0}), {0, 1, 0, 1},
                        0);
    EXPECT_TRUE(boxes.FlatFaced());
    MeshBuilder::Append(boxes, MeshBuilder::Sphere(), glm::translate(Mat4(1), {0, 2, 0}), {0, 0, 1, 1}, 1);
    EXPECT_FALSE(boxes.FlatFaced());
}
