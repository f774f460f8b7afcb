// The generated low-poly shapes every renderer can name, and the merging of
// shapes into one model mesh. Sizes follow MeshRenderer's list: "box" 1 x 1 x
// 1, "sphere" diameter 1, "cylinder" and "capsule" diameter 1 and height 2
// along Y, "cone" base diameter 1 and height 1 apex up, "plane" 10 x 10 in XZ
// facing up, "quad" 1 x 1 in XY facing -Z; "ring" is a quad-sized band with a
// hole, for the coloured rings under the characters.
//
// Triangles wind counter-clockwise seen from outside (right-handed normals).
#pragma once
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/sdl/MeshData.h"

namespace platform {

class MeshBuilder {
public:
    // Full detail for what is seen up close; coarse (half the slices and
    // stacks of the round shapes) for pictures that are shown small.
    enum class Detail { Full, Coarse };

    // The shape named, or an empty mesh for a name that is not a generated shape.
    static MeshData Primitive(std::string_view name, Detail detail = Detail::Full);
    static bool IsPrimitive(std::string_view name);
    // Shapes drawn from both sides (flat ones).
    static bool IsDoubleSided(std::string_view name);

    static MeshData Box();
    // Slices in fours and an even number of stacks put vertices on the axes,
    // so round shapes reach exactly the sizes above.
    static MeshData Sphere(int slices = 16, int stacks = 10);
    static MeshData Cylinder(int slices = 16);
    static MeshData Capsule(int slices = 16, int stacks = 8);
    static MeshData Cone(int slices = 16);
    static MeshData Plane();
    static MeshData Quad();
    static MeshData Ring(float inner = 0.36f, int slices = 28);

    // Appends `part` moved by `transform`, coloured `color`; `tint` is how much
    // the material colour tints it later (1 for the body, 0 for fixed details).
    static void Append(MeshData& into, const MeshData& part, const Mat4& transform, Color color, float tint);
};

}  // namespace platform
