/*
 * Opens the four FFmpeg libraries at run time and fills a table of function pointers from them,
 * giving up at the first library or function it cannot find. LoadFfmpeg runs this once and hands
 * out the table only when every pointer was found, so callers need no check per function.
 */
#include "platform/video/FfmpegLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace platform {

namespace {
#define GOBBLE_FFMPEG_STRING(x) #x
// The second macro expands the version macro before # turns it into text: a major version of 58
// gives "libavutil.so.58".
#define GOBBLE_FFMPEG_SONAME(name, major) "lib" name ".so." GOBBLE_FFMPEG_STRING(major)

struct Loaded {
    FfmpegLibrary library;
    std::string error;
    bool complete = false;
};

Loaded Load() {
    Loaded loaded;
    // Each library by the soname of the headers we compiled against: another
    // major version lays its structures out differently.
    void* avutil = SharedLibrary::Open(GOBBLE_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), loaded.error);
    void* swscale =
        avutil ? SharedLibrary::Open(GOBBLE_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), loaded.error)
               : nullptr;
    void* avcodec =
        swscale ? SharedLibrary::Open(GOBBLE_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), loaded.error)
                : nullptr;
    void* avformat = avcodec ? SharedLibrary::Open(
                                   GOBBLE_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), loaded.error)
                             : nullptr;
    if (!avformat) return loaded;
#define GOBBLE_FFMPEG_RESOLVE(lib, name) \
    if (!SharedLibrary::Find(lib, #name, loaded.library.name, loaded.error)) return loaded;
    GOBBLE_FFMPEG_FUNCTIONS(GOBBLE_FFMPEG_RESOLVE)
#undef GOBBLE_FFMPEG_RESOLVE
    loaded.complete = true;
    return loaded;
}
}  // namespace

const FfmpegLibrary* LoadFfmpeg(const char** error) {
    static const Loaded loaded = Load();  // once, from whichever thread asks first
    // The text belongs to the static result, so the pointer outlives the call. A failed load is
    // kept as well and not tried again.
    if (error) *error = loaded.error.c_str();
    return loaded.complete ? &loaded.library : nullptr;
}

}  // namespace platform
