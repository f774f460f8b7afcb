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
// (TransformChanges) and list themselves when their mesh or bounds are set: a
// pass reads only the ones that moved, changed layer, had their bounds set or
// do not rest in a cell yet. Messages go out in the order the renderers were
// enabled, worked out from the state at the start of the pass.
#pragma once
#include <vector>

namespace platform {

class MeshRenderer;
class Camera;

class RendererVisibility {
public:
    // Runs from the engine's render hooks; callable directly from tests.
    static void Run();
    static bool SeenBy(const MeshRenderer& r, const Camera& c);
    // Whether a camera of the last pass sees the renderer (false while it
    // has been enabled since): the answer for renderers the pass does not follow.
    static bool SeenAtLastPass(const MeshRenderer& r);
    // Enabled renderers in the order they were enabled; may hold null
    // entries where one was switched off since the last pass.
    static const std::vector<MeshRenderer*>& renderers();

private:
    friend class MeshRenderer;
    static void Add(MeshRenderer* r);
    static void Remove(MeshRenderer* r);
    // Whether the pass keeps the renderer's mark: nobody hears the news of
    // one whose object has no listener, so it is left alone (asked on demand).
    static bool Follow(MeshRenderer& r);
};

}  // namespace platform
