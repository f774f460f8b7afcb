// The latest decoded picture of each playing video, by the name of the render
// texture it plays into ("CP/Video"). Players write here on the main thread;
// the window back end uploads a picture when its serial changes. Headless
// nothing is decoded and the registry stays empty.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct VideoFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom
    std::uint64_t serial = 0;        // changes with every new picture
};

class VideoFrames {
public:
    // The picture for a texture name, made empty on first use; the caller fills
    // it and then calls Touch.
    static VideoFrame& Write(std::string_view name);
    static void Touch(VideoFrame& frame);
    static const VideoFrame* Find(std::string_view name);
    static void Remove(std::string_view name);
    static void Clear();
};

}  // namespace platform
