// A named off-screen target that cameras and video players draw into and raw
// images show ("CP/Video"). Headless there are no pixels: the registry only
// knows the size, which cameras need for their aspect and pixel rect.
#pragma once
#include <string>
#include <string_view>

namespace platform {

struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;
    int depthBits = 24;  // 0: no depth buffer

    // Registers or resizes a texture. Sizes below one pixel are taken as one.
    static RenderTexture& Register(std::string name, int width, int height, int depthBits = 24);
    static const RenderTexture* Find(std::string_view name);
    static void Unregister(std::string_view name);
    static void Clear();
};

}  // namespace platform
