/*
 * Caches the still part of a top-down camera's view in a texture and draws the rest anew each
 * frame. Draw sets the order: Survey notes what moved, Take renders the texture again when that is
 * due, Show lays it into the target, and the scene is drawn over it through the Live filter. The
 * records in known_ tie the steps together, as their pictured flags and frame stamps tell Still
 * and Live which renderers to let through. While pictured_ is 0 no texture is shown and everything
 * is drawn live.
 */
#include "platform/render/sdl/MapPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererVisibility.h"

namespace platform {

namespace {
// Needs no vertex buffer: gl_VertexID 0 to 3 gives the corners (-1,-1), (1,-1), (-1,1) and (1,1),
// in triangle strip order.
const char* kVertex = R"(
uniform mat4 uToTarget;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vUv = corner * 0.5 + 0.5;
    gl_Position = uToTarget * vec4(corner, 0.0, 1.0);
}
)";
const char* kFragment = R"(
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";
constexpr float kOpaque = 0.995f;
}  // namespace

MapPicture::~MapPicture() { Shutdown(); }

// Zeroed handles let this run twice, as the destructor does after an explicit call, and make
// Ensure build everything again on later use. size_ must be cleared too, or Ensure would give the
// new texture no storage.
void MapPicture::Shutdown() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) glDeleteTextures(1, &color_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    depth_ = color_ = framebuffer_ = vao_ = 0;
    size_ = 0;
    known_.clear();
    pictured_ = 0;
    camera_ = nullptr;
}

bool MapPicture::Serves(const Camera& camera) {
    // Seen orthographically from straight above, moving the camera sideways only shifts the image,
    // which is what lets one picture serve many positions. The limit allows a tilt of about 0.8
    // degrees.
    return camera.orthographic && !camera.targetTexture.empty() && camera.transform()->forward().y < -0.9999f;
}

bool MapPicture::Keepable(const MeshRenderer& r) {
    return !r.showWhenHidden && r.material.color().a >= kOpaque;
}

bool MapPicture::Live::Draws(const MeshRenderer& r) const {
    const auto it = picture->known_.find(&r);
    return it == picture->known_.end() || !it->second.pictured || it->second.frame != picture->frame_ ||
           !Keepable(r);
}

bool MapPicture::Still::Draws(const MeshRenderer& r) const {
    const auto it = picture->known_.find(&r);
    return it != picture->known_.end() && it->second.pictured && it->second.frame == picture->frame_;
}

// Compares each keepable renderer's matrix with the one noted before, exactly, so the smallest
// change restarts its clock. A pictured one that moved loses its flag at once and is drawn live
// from this frame on, though the texture shows it at its old place until the next Take.
bool MapPicture::Survey(const Camera& camera, double now) {
    ++frame_;
    std::size_t stillPictured = 0;
    bool ready = false;
    for (const MeshRenderer* r : RendererVisibility::renderers()) {
        if (!r || !Keepable(*r) || !camera.LayerVisible(r->gameObject()->layer())) continue;
        const Mat4 model = r->transform()->localToWorldMatrix();
        const auto [it, added] = known_.try_emplace(r);
        Known& k = it->second;
        if (added || k.model != model) {
            k.model = model;
            k.stillSince = now;
            if (k.pictured) {
                k.pictured = false;
                --pictured_;
                stale_ = true;
            }
        }
        k.frame = frame_;
        if (k.pictured)
            ++stillPictured;
        else if (now - k.stillSince >= kStillFor)
            ready = true;
    }
    // If 10 were pictured and one is no longer listed, only 9 are counted here, and 9 < 10 marks
    // the picture stale. Those that moved have already been taken off pictured_ and do not count
    // as gone.
    if (stillPictured < pictured_) stale_ = true;  // something in the picture went
    return stale_ || ready;
}

// Creates the GL objects on first use and reallocates storage only when the size changes. It can
// return with framebuffer_ bound, so Take has to put the caller's framebuffer back even on
// failure.
bool MapPicture::Ensure(int size) {
    if (!framebuffer_) {
        if (!program_.Build(kVertex, kFragment, "map picture")) return false;
        uToTarget_ = program_.Location("uToTarget");
        uPicture_ = program_.Location("uPicture");
        glGenVertexArrays(1, &vao_);
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    if (size != size_) {
        size_ = size;
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Relies on Survey having stamped this frame's renderers. takenAt_ is set first, so an attempt
// that finds nothing still, or fails in Ensure, also waits kRetakeAfter before the next.
void MapPicture::Take(const Camera& camera, SceneRenderer& scene, const FrameScan& scan, const Rect& target,
                      double now) {
    takenAt_ = now;
    stale_ = false;
    pictured_ = 0;
    // The keys are compared but never dereferenced, so an entry may outlast its renderer until
    // this sweep drops it.
    for (auto it = known_.begin(); it != known_.end();) {
        Known& k = it->second;
        if (k.frame != frame_) {  // gone since
            it = known_.erase(it);
            continue;
        }
        k.pictured = now - k.stillSince >= kStillFor;
        pictured_ += k.pictured ? 1 : 0;
        ++it;
    }
    if (pictured_ == 0) return;
    // The ground around the camera, a few views wide: the camera follows the
    // player, and a picture of the whole map (with what lies around it) would
    // be too coarse to read.
    const float aspect = target.height > 0 ? target.width / target.height : 1.0f;
    // For an orthographicSize of 10 and a target of 200 by 100, view is 20 and halfSize_ 80. That
    // makes 5 texels a unit and a size of 800; a target of 800 by 400 would ask for 3200 and is
    // held to 2048.
    const float view = std::max(camera.orthographicSize, 1.0f) * std::max(aspect, 1.0f);
    center_ = camera.transform()->position();
    halfSize_ = view * kReach;
    // As fine as the camera shows the map now, within what a texture holds.
    const float perUnit = target.height / (2.0f * std::max(camera.orthographicSize, 1.0f));
    const int size = std::clamp(static_cast<int>(std::ceil(2 * halfSize_ * perUnit)), 64, kLargest);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (!Ensure(size)) {
        pictured_ = 0;
        // Without the flags the Live filter lets every renderer through, so the map is still drawn
        // in full.
        for (auto& [r, k] : known_) k.pictured = false;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
    const Color c = SceneRenderer::ClearColorOf(camera);
    glClearColor(c.r, c.g, c.b, 1);
    // glClear obeys the depth mask, so a mask left off would keep the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Still still;
    still.picture = this;
    const Rect full{0, 0, static_cast<float>(size), static_cast<float>(size)};
    pictureViewProjection_ = scene.DrawFromAbove(camera, scan, full, center_, halfSize_, still);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

// The larger half extent is used on both axes. With a halfSize_ of 80 and a view reaching 20, the
// camera may go 60 units along x or z.
bool MapPicture::Covers(const Camera& camera, const Rect& target) const {
    const float aspect = target.height > 0 ? target.width / target.height : 1.0f;
    const float half = std::max(camera.orthographicSize * aspect, camera.orthographicSize);
    const Vec3 at = camera.transform()->position();
    return std::abs(at.x - center_.x) + half <= halfSize_ && std::abs(at.z - center_.z) + half <= halfSize_;
}

// With the depth test off no depth is written either, so shapes in the picture cannot hide what is
// drawn after it.
void MapPicture::Show(const Camera& camera, SceneRenderer& scene, const Rect& target) {
    glViewport(static_cast<GLint>(target.x), static_cast<GLint>(target.y), static_cast<GLsizei>(target.width),
               static_cast<GLsizei>(target.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    // From the picture's corners to the world, and on into the camera's view.
    program_.Set(uToTarget_, scene.ViewProjection(camera, target) * glm::inverse(pictureViewProjection_));
    program_.Set(uPicture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

void MapPicture::Draw(const Camera& camera, SceneRenderer& scene, const FrameScan& scan, const Rect& target,
                      double now) {
    if (camera_.get() != &camera) {  // a new camera: a new map
        known_.clear();
        pictured_ = 0;
        stale_ = false;
        takenAt_ = -1;
        camera_ = const_cast<Camera*>(&camera);
    }
    const bool changed = Survey(camera, now);
    // A change waits out kRetakeAfter: with a picture taken at 10.0, a prop moving at 11.0 brings
    // a new one at 13.0, as stale_ stays set until then. A view past the picture's edge cannot
    // wait, because part of the target would stay unfilled.
    if ((changed && (takenAt_ < 0 || now - takenAt_ >= kRetakeAfter)) ||
        (pictured_ > 0 && !Covers(camera, target)))
        Take(camera, scene, scan, target, now);
    if (pictured_ > 0) Show(camera, scene, target);
    Live live;
    live.picture = this;
    scene.Draw(camera, scan, target, &live);
}

}  // namespace platform
