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

class MeshRenderer : public Component {
public:
    std::string mesh = "box";
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;
    // Size of the mesh's bounding box in local units; zero takes the size of
    // the generated shape named by `mesh` (1 x 1 x 1 for other meshes).
    Vec3 boundsSize{0, 0, 0};
    Vec3 boundsCenter{0, 0, 0};
    // Where something well in front of it hides it, the window draws it
    // again as a see-through flat shape, so a character behind a wall or a
    // building can still be followed.
    bool showWhenHidden = false;

    // Whether some enabled camera saw it at the last render step. The object
    // receives the messages "OnBecameVisible" and "OnBecameInvisible" when
    // this changes.
    bool isVisible() const { return visible_; }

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
    // given) differs from what the world bounds were worked out from: reads
    // only this component, so a pass may ask it of every resting renderer.
    bool BoundsDataChanged() const {
        return boundsSize != boundsSizeSeen_ || boundsCenter != boundsCenterSeen_ ||
               (boundsSize == Vec3{0, 0, 0} && MeshShape() != meshShapeSeen_);
    }
    int MeshShape() const;
    // Counts the refreshes: the visibility pass compares it with the count it
    // last placed the renderer at (drawing refreshes the bounds too).
    mutable std::uint64_t boundsVersion_ = 0;
    std::uint64_t versionPlaced_ = 0;
    bool visible_ = false;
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
    // Put on the visibility pass's change list since its last pass.
    bool look_ = false;
    mutable Vec3 worldCenter_{0, 0, 0};
    mutable float worldRadius_ = 0;
};
