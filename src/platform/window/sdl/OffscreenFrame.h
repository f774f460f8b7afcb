// A colour and depth buffer the size of the screen, for frames that are read
// back rather than shown (screenshots): a hidden or partly covered window
// owns no reliable pixels, an off-screen buffer always does.
#pragma once
#include <epoxy/gl.h>

namespace platform {

class OffscreenFrame {
public:
    ~OffscreenFrame() { Release(); }
    // (Re)makes the buffers when the size changed; false when the driver refuses.
    bool Ensure(int width, int height);
    void Release();
    GLuint framebuffer() const { return framebuffer_; }

private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
