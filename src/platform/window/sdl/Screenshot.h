// Reads the finished frame back from the GPU and writes it as a PNG.
#pragma once
#include <string>

namespace platform {

class Screenshot {
public:
    // The bound framebuffer's lower-left width x height pixels. False when
    // the file cannot be written.
    static bool Save(const std::string& path, int width, int height);
};

}  // namespace platform
