// An input driver that plays a script: key presses, pointer presses and
// drags, fingers and typed text, each on a chosen frame. Tests and the
// autoplay mode use it in place of the window. It feeds Input from the
// engine's input hooks while it exists.
//
//   ScriptedInput script;
//   script.PointerDown({200, 200}).Wait().PointerMove({260, 200}).Wait(10).PointerUp({260, 200});
//
// Steps are queued for the frame at the script's cursor (at first the next
// frame to run); Wait(n) moves the cursor n frames on.
#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"

class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& Wait(int frames = 1);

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

    bool done() const { return steps_.empty(); }
    std::size_t pendingSteps() const { return steps_.size(); }
    void Clear() { steps_.clear(); }

private:
    enum class Kind { Key, PointerButton, PointerMove, TouchDown, TouchMove, TouchUp, Text };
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

    std::deque<Step> steps_;
    long long fed_ = 0;     // frames fed so far
    long long cursor_ = 0;  // frame the next step goes to
};
