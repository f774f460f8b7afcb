#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <deque>

namespace platform {

namespace {
// A deque keeps references stable while more textures are registered.
std::deque<RenderTexture>& Textures() {
    static std::deque<RenderTexture> textures;
    return textures;
}
}  // namespace

RenderTexture& RenderTexture::Register(std::string name, int width, int height, int depthBits) {
    auto& all = Textures();
    auto it = std::find_if(all.begin(), all.end(), [&](const RenderTexture& t) { return t.name == name; });
    RenderTexture& t = it != all.end() ? *it : all.emplace_back();
    t.name = std::move(name);
    t.width = std::max(width, 1);
    t.height = std::max(height, 1);
    t.depthBits = std::max(depthBits, 0);
    return t;
}

const RenderTexture* RenderTexture::Find(std::string_view name) {
    for (const RenderTexture& t : Textures())
        if (t.name == name) return &t;
    return nullptr;
}

void RenderTexture::Unregister(std::string_view name) {
    std::erase_if(Textures(), [&](const RenderTexture& t) { return t.name == name; });
}

void RenderTexture::Clear() { Textures().clear(); }

}  // namespace platform
