// An input driver that plays a script: key presses, pointer presses and
// drags, fingers, typed text, the gamepad's stick, presses of interface
// buttons by their object path and screenshot requests, each on a chosen
// frame. Tests, the autopilot and `--input-script` use it in place of (or
// beside) the window. It feeds Input from the engine's input hooks while it
// exists.
//
//   ScriptedInput script;
//   script.PointerDown({200, 200}).Wait().PointerMove({260, 200}).Wait(10).PointerUp({260, 200});
//   script.Press("MenuCanvas/Main/PlayButton");
//
// A press by path clicks the button the way a tap on its centre would: only
// when the button is on screen, can take input and nothing covers its
// centre; otherwise the press is logged as missed and nothing happens.
//
// Pointer and finger steps meet the interface first, as a window's do: a
// press that lands on a button, a slider or a field is the interface's until
// its release (a button clicks on release over it), and only the others reach
// the game's input (the joystick). Typed text and editing keys go to a field
// focused that way.
//
// Steps are queued for the frame at the script's cursor (at first the next
// frame to run); Wait(n) moves the cursor n frames on.
#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UiPointer.h"

namespace platform {

class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& Wait(int frames = 1);
    // Puts the next steps on frame n of the script (counted from its first
    // frame), or later when the cursor is already past it.
    ScriptedInput& At(long long frame);

    ScriptedInput& KeyDown(KeyCode k);
    ScriptedInput& KeyUp(KeyCode k);
    ScriptedInput& Tap(KeyCode k);  // down now, up a frame later

    // The primary mouse button with the pointer position.
    ScriptedInput& PointerDown(Vec2 p);
    ScriptedInput& PointerMove(Vec2 p);
    ScriptedInput& PointerUp(Vec2 p);
    // Down at `from`, then moves in even steps to reach `to` after `frames`
    // frames; the button stays down (end with PointerUp).
    ScriptedInput& Drag(Vec2 from, Vec2 to, int frames);

    ScriptedInput& TouchDown(int finger, Vec2 p);
    ScriptedInput& TouchMove(int finger, Vec2 p);
    ScriptedInput& TouchUp(int finger, Vec2 p);

    ScriptedInput& Type(std::string utf8);

    // The gamepad's left stick, -1..1 on each axis; it stays until changed.
    ScriptedInput& Stick(Vec2 axes);
    // A tap on the centre of the interface button at this object path.
    ScriptedInput& Press(std::string path);
    // Asks the window to write this frame as a PNG (headless runs log and skip it).
    ScriptedInput& Screenshot(std::string file);

    // Whether a press on this path would click its button now.
    static bool CanPress(std::string_view path);
    // Presses at once; false (and a log line) when the press misses.
    static bool PressNow(std::string_view path);
    // The screenshot asked for this frame, taken by the window after drawing.
    static std::string TakeScreenshotRequest();

    bool done() const { return steps_.empty(); }
    std::size_t pendingSteps() const { return steps_.size(); }
    void Clear() { steps_.clear(); }

private:
    enum class Kind {
        Key,
        PointerButton,
        PointerMove,
        TouchDown,
        TouchMove,
        TouchUp,
        Text,
        Stick,
        Press,
        Screenshot
    };
    struct Step {
        long long frame = 0;
        Kind kind = Kind::Key;
        KeyCode key = KeyCode::None;
        bool down = false;
        int finger = 0;
        Vec2 pos{0, 0};
        std::string text;
    };

    ScriptedInput& Queue(Kind kind, Vec2 pos = {0, 0}, bool down = false, int finger = 0,
                         KeyCode key = KeyCode::None, std::string text = {});
    void Feed();  // one frame's steps, from the input hooks
    void Key(KeyCode key, bool down);
    void Text(const std::string& utf8);
    void PointerButton(Vec2 p, bool down);
    void Touch(Kind kind, int finger, Vec2 p);

    std::deque<Step> steps_;
    UiPointer ui_;
    bool pointerToGame_ = false;  // the held press belongs to the game, not the interface
    // Fingers the interface can hold; higher ones always go to the game.
    static constexpr int kUiFingers = UiPointer::kPointers - 1;
    std::array<bool, kUiFingers> fingerToGame_{};
    long long fed_ = 0;     // frames fed so far
    long long cursor_ = 0;  // frame the next step goes to
    static inline std::string screenshotRequest_;
};

}  // namespace platform
