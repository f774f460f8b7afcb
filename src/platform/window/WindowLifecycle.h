// A window out of sight is what a phone calls the app going to the
// background: minimised or hidden, the application pauses (components hear
// OnApplicationPause, the preference store commits) and no frame runs, so
// game time and the match timer stand still; back on screen it resumes, and
// the time it was away does not reach the next frame. A window that loses the
// keyboard's focus pauses the same way (the player has gone to another
// program), but stays on screen, so the window shows it as paused.
#pragma once

namespace platform {

class WindowLifecycle {
public:
    enum class Event { Minimized, Hidden, Restored, Shown, Maximized, FocusLost, FocusGained };

    // What the window system said happened to the window.
    void On(Event e);
    bool paused() const { return minimized_ || hidden_ || unfocused_; }
    // Paused but on screen: the one case where a still frame is drawn.
    bool pausedInSight() const { return unfocused_ && !minimized_ && !hidden_; }

    // Runs one engine frame of `realDelta` seconds unless paused; returns
    // whether it ran. The first frame after a pause runs as a nominal frame.
    bool Frame(float realDelta);

    static constexpr float kResumeFrame = 1.0f / 60.0f;

private:
    void Apply(bool wasPaused);

    bool minimized_ = false, hidden_ = false, unfocused_ = false;
    bool resumed_ = false;
};

}  // namespace platform
