// OpenGL textures for the pictures of playing videos (VideoFrames), uploaded
// again whenever a player has decoded a new picture.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class VideoTextures {
public:
    ~VideoTextures();
    // The texture showing the video that plays into `name`; 0 when none does.
    GLuint Get(std::string_view name);
    void Shutdown();

private:
    struct Entry {
        GLuint id = 0;
        int width = 0, height = 0;
        std::uint64_t serial = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
