#include "platform/window/sdl/Screenshot.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

// Our own private copy of the writer: nothing else in the window back end
// needs it, and static linkage keeps it from meeting another copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/system/Log.h"

namespace platform {

bool Screenshot::Save(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, PNG's at the top; and the picture is
    // opaque whatever alpha the blending left behind.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* src = pixels.data() + (h - 1 - y) * w * 4;
        std::uint8_t* dst = flipped.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x) {
            dst[4 * x] = src[4 * x];
            dst[4 * x + 1] = src[4 * x + 1];
            dst[4 * x + 2] = src[4 * x + 2];
            dst[4 * x + 3] = 255;
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), width * 4)) {
        Log::Error("cannot write the screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace platform
