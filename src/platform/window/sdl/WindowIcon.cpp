#include "platform/window/sdl/WindowIcon.h"

#include <cstdint>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
// The bytes of packaging/linux/icons/256x256/com.halvorn.gobblearena.png, written by CMake.
const std::uint8_t kIconPng[] = {
#include "platform/window/WindowIconPng.inc"
};
}  // namespace

bool WindowIcon::Set(SDL_Window* window) {
    const auto icon = Bitmap::Decode(std::vector<std::uint8_t>(std::begin(kIconPng), std::end(kIconPng)));
    if (!icon) {
        Log::Warning("the window icon does not decode; the window keeps the default one");
        return false;
    }
    // SDL copies the pixels: the surface only borrows them for the call.
    std::vector<std::uint8_t> pixels = icon->rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform
