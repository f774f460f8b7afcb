// Keyboard and gamepad use of the interface: Tab (a shoulder button) steps
// the focus through the buttons a tap could reach, in reading order; the
// arrows (the d-pad) move it to the nearest button that way, in screens
// without a joystick (in a match they steer); Return or Space (the pad's A)
// presses the focused button. The window draws a ring around it.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"

namespace platform {

class UiFocus : public Component {
public:
    static Button* focused() { return focused_.get(); }
    // True while the focus presses a button (the recorder keeps the key instead).
    static bool pressing() { return pressing_; }
    // The buttons a tap could reach now, in reading order.
    static std::vector<Button*> Reachable();

protected:
    void Update() override;
    void OnDestroy() override { focused_ = nullptr; }

private:
    static void Step(int by);  // through the reachable buttons, wrapping
    static void Move(Vec2 direction);
    static inline Ref<Button> focused_;
    static inline bool pressing_ = false;
};

}  // namespace platform
