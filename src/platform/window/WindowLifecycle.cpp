#include "platform/window/WindowLifecycle.h"

#include "platform/engine/Engine.h"

namespace platform {

void WindowLifecycle::On(Event e) {
    const bool wasPaused = paused();
    switch (e) {
        case Event::Minimized:
            minimized_ = true;
            break;
        case Event::Hidden:
            hidden_ = true;
            break;
        case Event::Restored:
        case Event::Maximized:
            minimized_ = false;
            break;
        case Event::Shown:
            hidden_ = false;
            break;
        case Event::FocusLost:
            unfocused_ = true;
            break;
        case Event::FocusGained:
            unfocused_ = false;
            break;
    }
    Apply(wasPaused);
}

void WindowLifecycle::Apply(bool wasPaused) {
    if (paused() == wasPaused) return;
    if (!paused()) resumed_ = true;
    Engine::Get().SetApplicationPaused(paused());
}

bool WindowLifecycle::Frame(float realDelta) {
    if (paused()) return false;
    Engine::Get().Frame(resumed_ ? kResumeFrame : realDelta);
    resumed_ = false;
    return true;
}

}  // namespace platform
