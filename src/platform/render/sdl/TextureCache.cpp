#include "platform/render/sdl/TextureCache.h"

#include "platform/engine/Resources.h"

namespace platform {

TextureCache::~TextureCache() { Shutdown(); }

void TextureCache::Shutdown() {
    for (auto& [name, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    entries_.clear();
}

const TextureCache::Entry& TextureCache::Get(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    Entry e;
    if (const auto tex = Resources::LoadTexture(name);
        tex && tex->width > 0 && tex->height > 0 &&
        tex->rgba.size() >=
            static_cast<std::size_t>(tex->width) * static_cast<std::size_t>(tex->height) * 4) {
        glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width, tex->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex->rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.width = tex->width;
        e.height = tex->height;
    }
    return entries_.emplace(std::string(name), e).first->second;
}

}  // namespace platform
