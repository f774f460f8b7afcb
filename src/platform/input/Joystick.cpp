#include "platform/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {
Vec2 ClampLength(Vec2 v) {
    const float len2 = glm::length2(v);
    return len2 > 1 ? v / std::sqrt(len2) : v;
}
}  // namespace

void Joystick::OnDisable() {
    dragging_ = false;
    finger_ = -1;
    axes_ = {0, 0};
    syncedFrame_ = -1;
}

float Joystick::RangeInPixels() const {
    const Canvas* canvas = Canvas::Of(gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return std::max(handleRange * scale, 1e-3f);
}

bool Joystick::StartsHere(Vec2 screen) const {
    const auto* area = GetComponent<UIRect>();
    return !area || area->ScreenRect().Contains(screen);
}

Vec2 Joystick::FromKeys() const {
    if (!keyboard) return {0, 0};
    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.0f : 0.0f; };
    Vec2 v{held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow),
           held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow)};
    // A gamepad's stick out of its rest position steers instead of the keys;
    // sticks never rest exactly at zero.
    constexpr float kStickRest = 0.2f;
    if (const Vec2 pad = Input::stick(); glm::length(pad) > std::max(deadZone, kStickRest)) v = pad;
    return ClampLength(v);  // a diagonal is no faster than a straight line
}

void Joystick::Sync() {
    if (syncedFrame_ == Time::frameCount()) return;
    syncedFrame_ = Time::frameCount();
    if (!isActiveAndEnabled()) {
        dragging_ = false;
        axes_ = {0, 0};
        return;
    }

    if (dragging_) {
        bool held = false;
        if (finger_ < 0) {
            held = Input::GetMouseButton(0);
            pointer_ = Input::mousePosition();
        } else {
            for (const Touch& t : Input::touches())
                if (t.fingerId == finger_) {
                    pointer_ = t.position;
                    held = t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled;
                }
        }
        if (!held) dragging_ = false;
    }
    if (!dragging_) {
        // Fingers first: on a phone the pointer is a finger.
        for (const Touch& t : Input::touches())
            if (t.phase == Touch::Phase::Began && StartsHere(t.position)) {
                dragging_ = true;
                finger_ = t.fingerId;
                center_ = pointer_ = t.position;
                break;
            }
        if (!dragging_ && Input::GetMouseButtonDown(0) && StartsHere(Input::mousePosition())) {
            dragging_ = true;
            finger_ = -1;
            center_ = pointer_ = Input::mousePosition();
        }
    }

    if (dragging_) {
        axes_ = ClampLength((pointer_ - center_) / RangeInPixels());
        if (glm::length(axes_) < deadZone) axes_ = {0, 0};
    } else {
        axes_ = FromKeys();
    }
}

Vec2 Joystick::Direction() {
    Sync();
    if (injected_) {
        const Vec2 v = *injected_;
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {0, 0};
        return ClampLength(glm::clamp(v, Vec2{-1, -1}, Vec2{1, 1}));
    }
    return axes_;
}

Vec2 Joystick::handlePosition() {
    Sync();
    return center_ + axes_ * RangeInPixels();
}

}  // namespace platform
