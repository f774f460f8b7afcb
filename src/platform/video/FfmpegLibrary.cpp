#include "platform/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {
#define GOBBLE_FFMPEG_STRING(x) #x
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
    struct Handle {
        const char* soname;
        void* handle;
    };
    Handle avutil{GOBBLE_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), nullptr};
    Handle swscale{GOBBLE_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), nullptr};
    Handle avcodec{GOBBLE_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), nullptr};
    Handle avformat{GOBBLE_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), nullptr};
    for (Handle* h : {&avutil, &swscale, &avcodec, &avformat}) {
        // Never closed: FFmpeg keeps global state (its codec and format lists).
        h->handle = dlopen(h->soname, RTLD_NOW | RTLD_LOCAL);
        if (!h->handle) {
            loaded.error = std::string("cannot load ") + h->soname;
            return loaded;
        }
    }
#define GOBBLE_FFMPEG_RESOLVE(lib, name)                                                 \
    loaded.library.name = reinterpret_cast<decltype(&::name)>(dlsym(lib.handle, #name)); \
    if (!loaded.library.name) {                                                          \
        loaded.error = std::string(lib.soname) + " has no " #name;                       \
        return loaded;                                                                   \
    }
    GOBBLE_FFMPEG_FUNCTIONS(GOBBLE_FFMPEG_RESOLVE)
#undef GOBBLE_FFMPEG_RESOLVE
    loaded.complete = true;
    return loaded;
}
}  // namespace

const FfmpegLibrary* LoadFfmpeg(const char** error) {
    static const Loaded loaded = Load();
    if (error) *error = loaded.error.c_str();
    return loaded.complete ? &loaded.library : nullptr;
}
