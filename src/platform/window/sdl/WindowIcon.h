// The game's icon on its window (_NET_WM_ICON under X11): what task bars and
// switchers show when they do not look the desktop entry up. The picture is
// the packaged 256x256 icon, built into the executable so an unpacked or
// uninstalled game shows it too.
#pragma once
#include <SDL2/SDL.h>

namespace platform {

class WindowIcon {
public:
    // False (the window keeps the system's default) when the picture does not decode.
    static bool Set(SDL_Window* window);
};

}  // namespace platform
