// The virtual joystick of the match: a floating stick. Where the pointer (or
// a finger) goes down the stick appears; dragging away from that point sets
// the two axes by direction and distance, full at `handleRange`, and letting
// go returns them to 0. Without a drag, W A S D and the arrow keys steer
// instead. The autopilot can inject axis values, which then win over both.
//
// With a UIRect on the same object, a press must start inside that rectangle
// (keep buttons out of it); without one, a press anywhere starts the stick.
// Axes are read through Horizontal() / Vertical(), in -1..1 with a length of
// at most 1; they reflect the current frame whoever asks first.
#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class Joystick : public Component {
public:
    float handleRange = 100.0f;  // drag for a full axis, in canvas units (pixels without a canvas)
    float deadZone = 0.0f;       // shorter deflections (fraction of the range) read as 0
    bool keyboard = true;

    float Horizontal() { return Direction().x; }
    float Vertical() { return Direction().y; }
    Vec2 Direction();

    bool isDragging() {
        Sync();
        return dragging_;
    }
    // Screen positions of the stick's base and of its handle while dragging.
    Vec2 center() {
        Sync();
        return center_;
    }
    Vec2 handlePosition();

    void Inject(Vec2 axes) { injected_ = axes; }
    void ClearInjection() { injected_.reset(); }
    bool injected() const { return injected_.has_value(); }

protected:
    void Update() override { Sync(); }
    void OnDisable() override;

private:
    void Sync();  // processes this frame's input, once per frame
    bool StartsHere(Vec2 screen) const;
    float RangeInPixels() const;
    Vec2 FromKeys() const;

    std::optional<Vec2> injected_;
    long long syncedFrame_ = -1;
    bool dragging_ = false;
    int finger_ = -1;  // -1: the mouse
    Vec2 center_{0, 0}, pointer_{0, 0}, axes_{0, 0};
};

}  // namespace platform
