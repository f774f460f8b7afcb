#include "platform/window/sdl/WindowIcon.h"

// A tab shows the page's icon (web/index.html links the packaged one), not a
// window's: there is nothing to set.
namespace platform {

bool WindowIcon::Set(SDL_Window*) { return true; }

}  // namespace platform
