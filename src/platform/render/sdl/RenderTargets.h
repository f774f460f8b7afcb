// Off-screen colour and depth buffers for cameras that draw into a named
// render texture (the minimap). A texture nobody registered gets a square
// buffer, which is what a corner map wants.
#pragma once
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RenderTargets {
public:
    struct Target {
        std::string name;
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        long long usedFrame = -1;   // last frame a camera drew into it
        long long shownFrame = -1;  // last frame a raw image showed it
    };
    static constexpr int kDefaultSize = 512;

    ~RenderTargets();
    // The target for a texture name, made or resized to what is registered.
    Target& Bind(std::string_view name);
    Target* Find(std::string_view name);
    std::vector<Target>& all() { return targets_; }
    void Shutdown();

private:
    void Make(Target& t, int width, int height);
    std::vector<Target> targets_;
};

}  // namespace platform
