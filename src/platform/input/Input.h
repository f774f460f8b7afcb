// What the player does this frame: keys, the pointer (mouse), fingers and
// the gamepad's stick.
// A driver feeds it during the engine's input hooks at the start of every
// frame (the window back end from window events, ScriptedInput in tests and
// autoplay); game code reads it afterwards. Edges ("down", "up", touch
// phases) belong to the frame in which they were fed and are gone in the
// next one, so feeding must happen inside the input hooks.
//
// Positions are screen pixels from the lower left with y up.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

class Input {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kMaxTouches = 10;

    // --- reading
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();

    static Vec2 mousePosition();
    static bool GetMouseButton(int button);  // 0 primary, 1 secondary, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    static Touch GetTouch(int index);  // index < touchCount()
    static std::span<const Touch> touches();

    // The gamepad's left stick, -1..1 per axis (x right, y up); held, not an edge.
    static Vec2 stick();

    // UTF-8 text typed this frame (for input fields).
    static const std::string& inputString();

    // --- feeding (drivers)
    static void SetKey(KeyCode k, bool down);
    static void SetMousePosition(Vec2 p);
    static void SetMouseButton(int button, bool down);
    // Fingers: a new id begins a touch, a known id moves it, up ends it. A
    // finger that ended is reported once with phase Ended and then removed.
    // Beyond kMaxTouches fingers, new ones are ignored.
    static void TouchDown(int fingerId, Vec2 p);
    static void TouchMove(int fingerId, Vec2 p);
    static void TouchUp(int fingerId, Vec2 p, bool canceled = false);
    static void AddText(std::string_view utf8);
    static void SetStick(Vec2 axes);

    // Forgets everything (held keys and buttons, fingers): for tests, and for
    // the window losing focus, when releases would never arrive.
    static void Reset();

private:
    static void Roll();  // starts a new frame's edges when the frame has changed
};

}  // namespace platform
