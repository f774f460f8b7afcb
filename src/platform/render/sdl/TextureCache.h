// OpenGL textures for the named textures and sprites of Resources (files
// under assets/ or pixels registered by code), made on first use. A name with
// no texture is remembered as missing, so it is looked up once, not every frame.
#pragma once
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class TextureCache {
public:
    struct Entry {
        GLuint id = 0;  // 0: missing
        int width = 0, height = 0;
    };

    ~TextureCache();
    const Entry& Get(std::string_view name);
    void Shutdown();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace platform
