// What the device reporters ask about the machine: texture formats the
// graphics context can sample, the screen density, the system memory.
//
// Formats are the engine's texture format codes. RGB24 (3) and RGBA32 (4) are
// always supported; the compressed ones only when the window back end has
// told which GL extensions its context offers (SetGlExtensions). A headless
// run has no context and so supports none of them, and reads 96 dots per inch.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace platform {

class DeviceInfo {
public:
    static bool SupportsTextureFormat(int code);
    static float Dpi();
    static std::int64_t SystemMemorySizeMB();

    // Window back end: the context's GL_EXTENSIONS. An empty list: headless.
    static void SetGlExtensions(const std::vector<std::string>& extensions);
    // Tests: what SystemMemorySizeMB answers (negative: the real one).
    static void OverrideSystemMemoryForTests(std::int64_t megabytes);
};

}  // namespace platform
