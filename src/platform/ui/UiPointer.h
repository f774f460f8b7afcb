// The pointer's and the fingers' business with the user interface: which
// control a press lands on, the pressed look while it is held, the click on
// release over the same control, slider drags, and the focused input field
// with its typing. A press that lands on the interface belongs to it until it
// is released and never reaches the game's input, so a tap on a button can
// never start the joystick.
//
// An element can be hit when it has its own UIRect and is active, no panel
// group above it switches raycasts off, and it is a control (button, slider,
// input field) or a graphic that is a raycast target. The topmost one (drawn
// last) wins; a graphic passes the press to the nearest control above it, as
// a button's label does. Points are screen pixels from the lower left.
#pragma once
#include <array>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/KeyCode.h"

namespace platform {

class Component;
class GameObject;
class Button;
class Slider;
class InputField;

class UiPointer {
public:
    static constexpr int kMouse = -1;
    static constexpr int kPointers = 11;  // the mouse and ten fingers

    struct Hit {
        GameObject* element = nullptr;  // the topmost element under the point
        Component* control = nullptr;   // the button, slider or field it belongs to
    };
    static Hit HitTest(Vec2 screen);

    // True when the interface takes the press (and its release later).
    bool Press(int pointer, Vec2 screen);
    void Move(int pointer, Vec2 screen);
    // True when the press was the interface's.
    bool Release(int pointer, Vec2 screen);
    bool Owns(int pointer) const;

    // Typing and editing keys, taken while an input field is focused.
    bool editing() const;
    bool Type(std::string_view utf8);
    bool EditKey(KeyCode key, bool control = false);  // control: Ctrl is held (Ctrl+A)

    // The button held down right now and whether the pointer is still over it.
    const Button* heldButton(bool& over) const;

    void Reset();  // forgets presses and focus (focus lost, scene change)

private:
    struct Capture {
        bool active = false;
        Ref<Button> button;
        Ref<Slider> slider;
        Vec2 position{0, 0};
    };
    static int Slot(int pointer) { return pointer + 1; }
    void Drag(Slider& slider, Vec2 screen);

    std::array<Capture, kPointers> captures_{};
    Ref<InputField> focused_;
};

}  // namespace platform
