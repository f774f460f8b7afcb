// Works out after every frame which renderers some camera can see, as drawing
// would, and tells the objects whose renderers changed ("OnBecameVisible",
// "OnBecameInvisible"). It runs headless too: bots decide whether to show
// their off-screen arrows from it, and the window must not change that.
//
// A renderer is seen by an enabled camera on an active object whose culling
// mask has the renderer's layer, when the sphere around its bounds meets the
// camera's view volume. Cameras that draw into textures count too.
#pragma once
#include <vector>

class MeshRenderer;
class Camera;

class RendererVisibility {
public:
    // Runs from the engine's render hooks; callable directly from tests.
    static void Run();
    static bool SeenBy(const MeshRenderer& r, const Camera& c);
    static const std::vector<MeshRenderer*>& renderers() { return Renderers(); }

private:
    friend class MeshRenderer;
    static void Add(MeshRenderer* r);
    static void Remove(MeshRenderer* r);
    static std::vector<MeshRenderer*>& Renderers();
};
