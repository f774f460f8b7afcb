// Draws a mesh with a material. The mesh is a name: one of the generated
// shapes below, or a model name that the window back end resolves. Headless
// nothing is drawn, but visibility is still worked out every frame (see
// RendererVisibility), because game code reacts to it.
//
// Generated shapes, centred on the origin: "box" (1 x 1 x 1), "sphere"
// (diameter 1), "cylinder" and "capsule" (diameter 1, height 2, along Y),
// "cone" (base diameter 1, height 1, apex up), "plane" (10 x 10 in XZ, facing
// up), "quad" (1 x 1 in XY, facing -Z).
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Material.h"

namespace platform {

class MeshRenderer : public Component {
public:
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;
    // Where something well in front of it hides it, the window draws it
    // again as a see-through flat shape, so a character behind a wall or a
    // building can still be followed.
    bool showWhenHidden = false;

    // The mesh and the bounds are set through these so that the visibility
    // pass hears of the change: it never rereads a resting renderer.
    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh);
    // Size of the mesh's bounding box in local units; zero takes the size of
    // the generated shape named by the mesh (1 x 1 x 1 for other meshes).
    Vec3 boundsSize() const { return boundsSize_; }
    void SetBoundsSize(Vec3 size);
    Vec3 boundsCenter() const { return boundsCenter_; }
    void SetBoundsCenter(Vec3 center);

    // Whether some enabled camera saw it at the last render step. The object
    // receives the messages "OnBecameVisible" and "OnBecameInvisible" when
    // this changes. Only renderers on objects that hear messages are followed
    // from pass to pass; asking about another tests it then, against the
    // cameras as they stood at the last render step.
    bool isVisible() const;

    Vec3 LocalBoundsSize() const;
    // A sphere around the world bounds: centre and radius.
    Vec3 WorldBoundsCenter() const;
    float WorldBoundsRadius() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererVisibility;
    friend class VisibilityGrid;
    // World bounds, kept until the transform (or the bounds data) changes:
    // visibility asks for them for every renderer every frame. True when
    // they were worked out again.
    bool RefreshWorldBounds() const;
    // Whether the bounds data (size, centre, or the mesh while no size is
    // given) differs from what the world bounds were worked out from.
    bool BoundsDataChanged() const {
        return boundsSize_ != boundsSizeSeen_ || boundsCenter_ != boundsCenterSeen_ ||
               (boundsSize_ == Vec3{0, 0, 0} && MeshShape() != meshShapeSeen_);
    }
    int MeshShape() const;
    // Asks the visibility pass to look at it again (while it is enabled).
    void BoundsDataEdited();

    std::string mesh_ = "box";
    Vec3 boundsSize_{0, 0, 0};
    Vec3 boundsCenter_{0, 0, 0};
    // Counts the refreshes: the visibility pass compares it with the count it
    // last placed the renderer at (drawing refreshes the bounds too).
    mutable std::uint64_t boundsVersion_ = 0;
    std::uint64_t versionPlaced_ = 0;
    bool visible_ = false;
    // Whether the visibility pass keeps visible_ (its object hears messages),
    // and the pass count when it was enabled (no verdict before the next).
    bool followed_ = false;
    std::uint64_t enabledAtPass_ = 0;
    // Where the visibility pass keeps it: its place in the list of enabled
    // renderers, its grid cell and place there (-1: none), the layer the cell
    // counted it under.
    int slot_ = -1;
    int cell_ = -1;
    int cellSlot_ = -1;
    int layerSeen_ = 0;
    mutable std::uint64_t boundsStamp_ = 0;
    mutable Vec3 boundsSizeSeen_{-1, -1, -1};
    mutable Vec3 boundsCenterSeen_{0, 0, 0};
    // Which of the generated shapes' bounds the mesh's name stands for (see
    // LocalBoundsSize): only that matters for the bounds, and it is cheaper
    // to compare than the name.
    mutable int meshShapeSeen_ = -1;
    mutable Vec3 worldCenter_{0, 0, 0};
    mutable float worldRadius_ = 0;
};

}  // namespace platform
