// The game's loops and the thread they run on. In a browser tab that thread
// is the page's own, which also delivers input, shows what was drawn and
// answers the game's other threads (their file calls), so a loop must hand
// it back now and then; natively these do only what the loops need anyway.
#pragma once

namespace platform {

namespace HostLoop {
// Once a frame in a loop that shows nothing (headless, screenshots): lets the
// page have its thread when a while has passed since it last did.
void Breathe();
// Between two frames of the window: waits `seconds` (none when <= 0); in a
// tab the page shows the frame and delivers input meanwhile.
void WaitForNextFrame(double seconds);
// What main() returns: `code`. In a tab, whose main() came back from a yield
// long after the page started it, the page ends here with that code.
int Exit(int code);
}  // namespace HostLoop

}  // namespace platform
