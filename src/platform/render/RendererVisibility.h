// Works out after every frame which renderers some camera can see, as drawing
// would, and tells the objects whose renderers changed ("OnBecameVisible",
// "OnBecameInvisible"). It runs headless too: bots decide whether to show
// their off-screen arrows from it, and the window must not change that.
//
// A renderer is seen by an enabled camera on an active object whose culling
// mask has the renderer's layer, when the sphere around its bounds meets the
// camera's view volume. Cameras that draw into textures count too.
//
// Most renderers rest: those are kept in a grid whose cells are judged as a
// whole where a view covers them or misses them, and only renderers that
// moved are tested one by one. Renderers watch their transforms
// (TransformChanges): a pass reads the transform and object only of the ones
// that moved, changed layer or do not rest in a cell yet; the others cost a
// look at their own bounds data (which may be edited in place). Messages go out in the order the renderers
// were enabled, worked out from the state at the start of the pass.
#pragma once
#include <vector>

class MeshRenderer;
class Camera;

class RendererVisibility {
public:
    // Runs from the engine's render hooks; callable directly from tests.
    static void Run();
    static bool SeenBy(const MeshRenderer& r, const Camera& c);
    // Enabled renderers in the order they were enabled; may hold null
    // entries where one was switched off since the last pass.
    static const std::vector<MeshRenderer*>& renderers();

private:
    friend class MeshRenderer;
    static void Add(MeshRenderer* r);
    static void Remove(MeshRenderer* r);
};
