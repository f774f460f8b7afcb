#include "platform/video/sdl/VideoTextures.h"

#include "platform/video/VideoFrames.h"

namespace platform {

VideoTextures::~VideoTextures() { Shutdown(); }

void VideoTextures::Shutdown() {
    for (auto& [name, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    entries_.clear();
}

GLuint VideoTextures::Get(std::string_view name) {
    const VideoFrame* frame = VideoFrames::Find(name);
    if (!frame || frame->width <= 0 || frame->height <= 0 ||
        frame->rgba.size() <
            static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 4)
        return 0;
    Entry& e = entries_[std::string(name)];
    if (e.serial == frame->serial && e.id) return e.id;
    if (!e.id) {
        glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (e.width != frame->width || e.height != frame->height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame->width, frame->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     frame->rgba.data());
        e.width = frame->width;
        e.height = frame->height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame->width, frame->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        frame->rgba.data());
    }
    e.serial = frame->serial;
    return e.id;
}

}  // namespace platform
