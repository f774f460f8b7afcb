// Feeds the game's Input from SDL's events, from the engine's input hooks at
// the start of every frame (so edges belong to the frame that reads them).
// Presses go to the user interface first; only those it does not take reach
// Input, where the joystick sees them. A game controller's left stick is
// Input's stick; its d-pad, A, B and shoulder buttons are the arrow keys,
// Return, Escape and Tab, so menus and matches take it as they take the
// keyboard. Window points become screen pixels
// with y up. It also notes what the window itself acts on (quitting, the
// fullscreen key) and tells the engine when the window goes out of sight.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/window/WindowLifecycle.h"

namespace platform {

class UiPointer;

class SdlInput {
public:
    explicit SdlInput(UiPointer& ui);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Window points to pixels, and the drawable's height, set by the window each frame.
    void SetPixelScale(Vec2 scale, int drawableWidth, int drawableHeight);

    bool quitRequested() const { return quit_; }
    // True once per press of F11.
    bool TakeFullscreenToggle();
    bool TakeStatsToggle();  // F3
    // Out of sight (minimised or hidden) the app pauses and no frame runs.
    WindowLifecycle& lifecycle() { return lifecycle_; }
    // While paused: waits a little for the window's events and handles them.
    void WaitWhilePaused();

private:
    void Pump();  // the input hook
    void Handle(const SDL_Event& e);
    void Key(const SDL_KeyboardEvent& k, bool down);
    void PadButton(std::uint8_t button, bool down);
    void PadAxis(std::uint8_t axis, std::int16_t value);
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    int FingerSlot(SDL_FingerID id, bool claim);

    UiPointer& ui_;
    Vec2 scale_{1, 1};
    int width_ = 1, height_ = 1;
    bool quit_ = false, fullscreen_ = false, stats_ = false;
    WindowLifecycle lifecycle_;
    bool mouseToGame_ = false;  // the held button went to the game, not the interface
    struct Finger {
        SDL_FingerID id = 0;
        bool used = false;
        bool toGame = false;
    };
    std::array<Finger, 10> fingers_{};
    Vec2 stick_{0, 0};
};

}  // namespace platform
