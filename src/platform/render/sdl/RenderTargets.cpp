#include "platform/render/sdl/RenderTargets.h"

#include "platform/render/RenderTexture.h"

namespace platform {

RenderTargets::~RenderTargets() { Shutdown(); }

void RenderTargets::Shutdown() {
    for (Target& t : targets_) {
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        if (t.color) glDeleteTextures(1, &t.color);
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    }
    targets_.clear();
}

RenderTargets::Target* RenderTargets::Find(std::string_view name) {
    for (Target& t : targets_)
        if (t.name == name) return &t;
    return nullptr;
}

void RenderTargets::Make(Target& t, int width, int height) {
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = width;
    t.height = height;
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

RenderTargets::Target& RenderTargets::Bind(std::string_view name) {
    int w = kDefaultSize, h = kDefaultSize;
    if (const RenderTexture* rt = RenderTexture::Find(name)) {
        w = rt->width;
        h = rt->height;
    }
    Target* t = Find(name);
    if (!t) {
        targets_.push_back(Target{std::string(name)});
        t = &targets_.back();
    }
    if (t->width != w || t->height != h || !t->framebuffer) Make(*t, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    return *t;
}

}  // namespace platform
