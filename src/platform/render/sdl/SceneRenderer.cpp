#include "platform/render/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererVisibility.h"
#include "platform/render/sdl/FrameScan.h"
#include "platform/render/sdl/ParticleField.h"

namespace platform {

namespace {
// The hidden shapes are flat and see-through, with a program of their own.
const char* kHiddenFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor.rgb, vec3(1.0), 0.35), 0.55); }
)";

constexpr Color kSky{0.62f, 0.80f, 0.95f, 1};
// Fog for perspective views: clear around the player, hazy at the far walls.
constexpr float kFogStart = 45.0f, kFogEnd = 170.0f;
constexpr float kOpaque = 0.995f;
// How far in front of a character something must stand to count as hiding
// it: more than a big character is deep, less than a wall's distance.
constexpr float kHiddenPull = 1.6f;
// Opaque shapes with a footprint this large (square units) are floors: the
// ground and what lies around the map. Drawn after everything else opaque,
// most of their pixels are already covered and the rasteriser skips shading
// them; a software renderer spends most of a frame shading.
constexpr float kFloorArea = 2500.0f;

bool IsFloor(const Mat4& model) {
    return glm::length(Vec3(model[0])) * glm::length(Vec3(model[2])) >= kFloorArea;
}

void Fill(MeshInstance& out, const Mat4& model, const Color& c) {
    std::memcpy(out.model, glm::value_ptr(model), sizeof(out.model));
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    out.color[3] = c.a;
}
}  // namespace

bool SceneRenderer::Init() {
    if (!lit_.Build(false) || !flatLit_.Build(true) || !flatLitTwoSided_.Build(true, true)) return false;
    if (!hiddenProgram_.Build(LitProgram::UnlitVertexSource().c_str(), kHiddenFragment, "hidden shapes"))
        return false;
    uHiddenViewProjection_ = hiddenProgram_.Location("uViewProjection");
    uHiddenForward_ = hiddenProgram_.Location("uForward");
    uHiddenPull_ = hiddenProgram_.Location("uPull");
    glGenBuffers(1, &instanceBuffer_);
    sphere_ = meshes_.IndexOf("sphere");
    quad_ = meshes_.IndexOf("quad");
    return true;
}

void SceneRenderer::Shutdown() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    instanceBuffer_ = 0;
}

Color SceneRenderer::ClearColorOf(const Camera& camera) {
    return camera.clearFlags == Camera::ClearFlags::SolidColor ? camera.backgroundColor : kSky;
}

Mat4 SceneRenderer::Projection(const Camera& c, const Rect& viewport) const {
    // The viewport's own shape: a camera drawing into an unregistered texture
    // would otherwise take the screen's.
    const float aspect = viewport.height > 0 ? viewport.width / viewport.height : 1.0f;
    const float n = c.nearClipPlane, f = std::max(c.farClipPlane, c.nearClipPlane + 1e-3f);
    if (c.orthographic) {
        const float h = c.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, n, f);
    }
    return glm::perspective(c.fieldOfView * math::kDeg2Rad, aspect, n, f);
}

void SceneRenderer::Collect(const Camera& camera, const FrameScan& scan, Vec3 eye, Vec3 forward, bool cull,
                            const RendererFilter* filter) {
    for (auto& list : opaque_) list.clear();
    for (auto& list : hidden_) list.clear();
    for (auto& list : floors_) list.clear();
    transparent_.clear();
    // A picture drawn into a texture (the minimap) is shown small: its round
    // shapes need not be as fine as the main view's.
    const bool coarse = !camera.targetTexture.empty();
    for (MeshRenderer* r : RendererVisibility::renderers()) {
        if (!r) continue;
        if (cull ? !RendererVisibility::SeenBy(*r, camera) : !camera.LayerVisible(r->gameObject()->layer()))
            continue;
        if (filter && !filter->Draws(*r)) continue;
        const Color color = r->material.color();
        if (color.a <= 0.002f) continue;
        int mesh = meshes_.IndexOf(r->mesh());
        if (coarse) mesh = meshes_.CoarseOf(mesh);
        const Mat4 model = r->transform()->localToWorldMatrix();
        if (color.a >= kOpaque) {
            auto& lists = !r->showWhenHidden && IsFloor(model) ? floors_ : opaque_;
            if (static_cast<std::size_t>(mesh) >= lists.size()) lists.resize(meshes_.size());
            Sorted& o = lists[static_cast<std::size_t>(mesh)].emplace_back();
            o.depth = glm::dot(Vec3(model[3]) - eye, forward);
            o.mesh = mesh;
            Fill(o.instance, model, color);
            if (r->showWhenHidden) {
                if (static_cast<std::size_t>(mesh) >= hidden_.size()) hidden_.resize(meshes_.size());
                Fill(hidden_[static_cast<std::size_t>(mesh)].emplace_back(), model, color);
            }
        } else {
            Sorted& s = transparent_.emplace_back();
            s.depth = glm::dot(Vec3(model[3]) - eye, forward);
            s.mesh = mesh;
            Fill(s.instance, model, color);
        }
    }
    const int particleMesh = coarse ? meshes_.CoarseOf(sphere_) : sphere_;
    // Effects are short-lived: a picture kept for later leaves them out.
    for (const ParticleSystem* ps : scan.particles()) {
        if (!cull) break;
        if (!camera.LayerVisible(ps->gameObject()->layer())) continue;
        ParticleField::ForEach(*ps, [&](const ParticleField::Particle& p) {
            Sorted& s = transparent_.emplace_back();
            s.depth = glm::dot(p.position - eye, forward);
            s.mesh = particleMesh;
            Fill(s.instance, glm::scale(glm::translate(Mat4(1), p.position), Vec3(p.size)), p.color);
        });
    }
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    const auto nearestFirst = [](const Sorted& a, const Sorted& b) { return a.depth < b.depth; };
    for (auto& list : opaque_) std::sort(list.begin(), list.end(), nearestFirst);
    for (auto& list : floors_) std::sort(list.begin(), list.end(), nearestFirst);
}

void SceneRenderer::Upload() {
    upload_.clear();
    ranges_.clear();
    const auto byMesh = [this](const auto& lists) {
        for (std::size_t m = 0; m < lists.size(); ++m) {
            if (lists[m].empty()) continue;
            ranges_.push_back({static_cast<int>(m), upload_.size(), lists[m].size()});
            for (const auto& entry : lists[m]) {
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, Sorted>)
                    upload_.push_back(entry.instance);
                else
                    upload_.push_back(entry);
            }
        }
    };
    byMesh(hidden_);
    hiddenRanges_ = ranges_.size();
    byMesh(opaque_);
    opaqueRanges_ = ranges_.size();
    // The meshes too, by their nearest copy: what stands in front is drawn first.
    order_.clear();
    for (std::size_t i = hiddenRanges_; i < opaqueRanges_; ++i)
        order_.push_back({opaque_[static_cast<std::size_t>(ranges_[i].mesh)].front().depth, i});
    std::sort(order_.begin(), order_.end());
    reordered_.assign(ranges_.begin(), ranges_.begin() + static_cast<std::ptrdiff_t>(hiddenRanges_));
    for (const auto& [depth, i] : order_) reordered_.push_back(ranges_[i]);
    std::copy(reordered_.begin() + static_cast<std::ptrdiff_t>(hiddenRanges_), reordered_.end(),
              ranges_.begin() + static_cast<std::ptrdiff_t>(hiddenRanges_));
    byMesh(floors_);
    floorRanges_ = ranges_.size();
    // Neighbours in depth order that share a mesh still go in one draw.
    for (const Sorted& s : transparent_) {
        if (ranges_.size() > floorRanges_ && ranges_.back().mesh == s.mesh)
            ++ranges_.back().count;
        else
            ranges_.push_back({s.mesh, upload_.size(), 1});
        upload_.push_back(s.instance);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = upload_.size() * sizeof(MeshInstance);
    if (upload_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max(upload_.size(), instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
}

void SceneRenderer::SetUniforms(const Camera& camera, const FrameScan& scan, const Mat4& viewProjection,
                                Vec3 eye) {
    LitProgram::Frame f;
    f.viewProjection = viewProjection;
    f.toLight = glm::normalize(Vec3{0.35f, 0.85f, -0.4f});
    f.lightColor = Vec3{0.85f, 0.82f, 0.75f};
    if (const Light* sun = scan.sun()) {
        f.toLight = -sun->transform()->forward();
        f.lightColor = Vec3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity * 0.78f;
    }
    f.skyAmbient = Vec3{0.40f, 0.44f, 0.52f};
    f.groundAmbient = Vec3{0.30f, 0.27f, 0.24f};
    f.eye = eye;
    f.forward = camera.transform()->forward();
    const Color fog = ClearColorOf(camera);
    f.fogColor = Vec3{fog.r, fog.g, fog.b};
    // A top-down map has no horizon to fade into.
    if (!camera.orthographic) {
        f.fogStart = kFogStart;
        f.fogEnd = kFogEnd;
    }
    flatLit_.SetFrame(f);
    flatLitTwoSided_.SetFrame(f);
    lit_.SetFrame(f);
}

Mat4 SceneRenderer::ViewProjection(const Camera& camera, const Rect& viewport) const {
    return Projection(camera, viewport) * camera.worldToCameraMatrix();
}

void SceneRenderer::Draw(const Camera& camera, const FrameScan& scan, const Rect& viewport,
                         const RendererFilter* filter) {
    const Transform* t = camera.transform();
    const Vec3 eye = t->position(), forward = t->forward();
    Collect(camera, scan, eye, forward, true, filter);
    Render(camera, scan, viewport, ViewProjection(camera, viewport), eye, forward);
}

Mat4 SceneRenderer::DrawFromAbove(const Camera& camera, const FrameScan& scan, const Rect& viewport,
                                  Vec3 center, float halfSize, const RendererFilter& filter) {
    const Vec3 from = camera.transform()->position();
    const Vec3 eye{center.x, from.y, center.z};
    const float n = camera.nearClipPlane, f = std::max(camera.farClipPlane, camera.nearClipPlane + 1e-3f);
    // Looking straight down, moving the camera over the ground is moving the world the other way.
    const Mat4 viewProjection = glm::ortho(-halfSize, halfSize, -halfSize, halfSize, n, f) *
                                camera.worldToCameraMatrix() * glm::translate(Mat4(1), from - eye);
    Collect(camera, scan, eye, camera.transform()->forward(), false, &filter);
    Render(camera, scan, viewport, viewProjection, eye, camera.transform()->forward());
    return viewProjection;
}

void SceneRenderer::Render(const Camera& camera, const FrameScan& scan, const Rect& viewport,
                           const Mat4& viewProjection, Vec3 eye, Vec3 forward) {
    Upload();
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    SetUniforms(camera, scan, viewProjection, eye);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our world is left-handed and the camera mirrors it into OpenGL's
    // right-handed view, which turns counter-clockwise faces clockwise.
    glFrontFace(GL_CW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawRanges(hiddenRanges_, opaqueRanges_, true);
    // Floors come last but must lose every tie they lost when drawn first
    // (with LEQUAL the later of two surfaces at one depth shows): pushed a
    // hair away, a surface lying on them still shows, as before.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    DrawRanges(opaqueRanges_, floorRanges_, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRanges(floorRanges_, ranges_.size(), true);
    // Last, over everything drawn: the hidden parts of characters, where the
    // nearest surface lies well in front of them.
    if (hiddenRanges_ > 0) {
        glDepthFunc(GL_GREATER);
        hiddenProgram_.Use();
        hiddenProgram_.Set(uHiddenViewProjection_, viewProjection);
        hiddenProgram_.Set(uHiddenForward_, forward);
        hiddenProgram_.Set(uHiddenPull_, kHiddenPull);
        DrawRanges(0, hiddenRanges_, false);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::DrawFill(const Rect& viewport) {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glClear(GL_DEPTH_BUFFER_BIT);
    LitProgram::Frame f;
    // The quad's corners at +-0.5 stretched over clip space, facing the eye.
    f.viewProjection = glm::scale(Mat4(1), Vec3{2, 2, 1});
    f.toLight = glm::normalize(Vec3{0.35f, 0.85f, -0.4f});
    f.lightColor = Vec3{0.85f, 0.82f, 0.75f};
    f.skyAmbient = Vec3{0.40f, 0.44f, 0.52f};
    f.groundAmbient = Vec3{0.30f, 0.27f, 0.24f};
    f.eye = Vec3{0, 0, -kFogStart};
    f.forward = Vec3{0, 0, 1};
    f.fogColor = Vec3{kSky.r, kSky.g, kSky.b};
    f.fogStart = kFogStart;
    f.fogEnd = kFogEnd;
    flatLit_.SetFrame(f);
    upload_.assign(1, MeshInstance{});
    Fill(upload_[0], Mat4(1), {0.5f, 0.6f, 0.4f, 1});
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (instanceCapacity_ == 0) {
        instanceCapacity_ = 1;
        glBufferData(GL_ARRAY_BUFFER, sizeof(MeshInstance), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(MeshInstance), upload_.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    meshes_.Get(quad_).DrawInstanced(instanceBuffer_, 0, 1);
    glBindVertexArray(0);
}

void SceneRenderer::DrawRanges(std::size_t first, std::size_t end, bool lit) {
    // The order of the draws stays as it is (it decides which of two surfaces
    // at the same depth shows); only the program follows each mesh.
    const LitProgram* bound = nullptr;
    for (std::size_t i = first; i < end; ++i) {
        const Range& r = ranges_[i];
        GpuMesh& mesh = meshes_.Get(r.mesh);
        if (lit) {
            const LitProgram* program = !mesh.flatFaced    ? &lit_
                                        : mesh.doubleSided ? &flatLitTwoSided_
                                                           : &flatLit_;
            if (program != bound) program->Use();
            bound = program;
        }
        mesh.DrawInstanced(instanceBuffer_, r.first, r.count);
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(r.count);
        stats_.triangles += mesh.triangles() * r.count;
    }
}

}  // namespace platform
