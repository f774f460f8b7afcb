// The window back end's entry points for the application. Open the window
// before the first scene loads (layouts read the screen size when they are
// built), load the scene, then run:
//
//   WindowOptions w{.size = o.window, .screenshot = o.screenshot, .frames = o.frames};
//   if (!OpenWindow(w)) ... play headless (no display) ...
//   ... load the first scene ...
//   return RunWindowed(w);
#pragma once
#include "platform/window/sdl/WindowOptions.h"

// False when there is no display or no OpenGL 3.3; nothing stays open then.
namespace platform {

bool OpenWindow(const WindowOptions& options);
// Runs frames until the window is closed (or, with a screenshot, until it is
// written), closes the window and returns the exit code. Opens the window
// first when OpenWindow was not called; 1 when that fails.
int RunWindowed(const WindowOptions& options);

}  // namespace platform
