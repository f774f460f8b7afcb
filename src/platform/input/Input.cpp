#include "platform/input/Input.h"

#include <array>
#include <cmath>

#include "platform/engine/Time.h"

namespace platform {

namespace {
enum Flags : unsigned char { kHeld = 1, kDown = 2, kUp = 4 };

struct Finger {
    Touch touch;
    bool active = false;
    bool ending = false;  // lifted this frame: reported once more, then freed
};

struct State {
    long long frame = -1;
    std::array<unsigned char, static_cast<int>(KeyCode::Count)> keys{};
    std::array<unsigned char, Input::kMouseButtons> buttons{};
    Vec2 mouse{0, 0};
    Vec2 stick{0, 0};
    std::array<Finger, Input::kMaxTouches> fingers{};
    std::array<Touch, Input::kMaxTouches> touchList{};
    int touchCount = 0;
    bool touchListDirty = true;
    std::string text;
};

State& S() {
    static State state;
    return state;
}

void Press(unsigned char& f, bool down) {
    if (down && !(f & kHeld)) f |= kHeld | kDown;
    if (!down && (f & kHeld)) f = static_cast<unsigned char>((f & ~kHeld) | kUp);
}

int KeyIndex(KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? i : -1;
}
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
}  // namespace

void Input::Roll() {
    const long long now = Time::frameCount();
    if (now == S().frame) return;
    S().frame = now;
    for (auto& k : S().keys) k &= kHeld;
    for (auto& b : S().buttons) b &= kHeld;
    for (Finger& f : S().fingers) {
        if (!f.active) continue;
        if (f.ending) {
            f = Finger{};
            continue;
        }
        f.touch.phase = Touch::Phase::Stationary;
        f.touch.deltaPosition = {0, 0};
    }
    S().touchListDirty = true;
    S().text.clear();
}

bool Input::GetKey(KeyCode k) {
    Roll();
    const int i = KeyIndex(k);
    return i >= 0 && (S().keys[static_cast<std::size_t>(i)] & kHeld);
}
bool Input::GetKeyDown(KeyCode k) {
    Roll();
    const int i = KeyIndex(k);
    return i >= 0 && (S().keys[static_cast<std::size_t>(i)] & kDown);
}
bool Input::GetKeyUp(KeyCode k) {
    Roll();
    const int i = KeyIndex(k);
    return i >= 0 && (S().keys[static_cast<std::size_t>(i)] & kUp);
}
bool Input::anyKey() {
    Roll();
    for (auto k : S().keys)
        if (k & kHeld) return true;
    for (auto b : S().buttons)
        if (b & kHeld) return true;
    return false;
}

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) {
    Roll();
    return ValidButton(b) && (S().buttons[static_cast<std::size_t>(b)] & kHeld);
}
bool Input::GetMouseButtonDown(int b) {
    Roll();
    return ValidButton(b) && (S().buttons[static_cast<std::size_t>(b)] & kDown);
}
bool Input::GetMouseButtonUp(int b) {
    Roll();
    return ValidButton(b) && (S().buttons[static_cast<std::size_t>(b)] & kUp);
}

std::span<const Touch> Input::touches() {
    Roll();
    if (S().touchListDirty) {
        S().touchCount = 0;
        for (const Finger& f : S().fingers)
            if (f.active) S().touchList[static_cast<std::size_t>(S().touchCount++)] = f.touch;
        S().touchListDirty = false;
    }
    return {S().touchList.data(), static_cast<std::size_t>(S().touchCount)};
}
int Input::touchCount() { return static_cast<int>(touches().size()); }
Touch Input::GetTouch(int index) {
    const auto list = touches();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : Touch{};
}

const std::string& Input::inputString() {
    Roll();
    return S().text;
}

void Input::SetKey(KeyCode k, bool down) {
    Roll();
    if (const int i = KeyIndex(k); i >= 0) Press(S().keys[static_cast<std::size_t>(i)], down);
}
void Input::SetMousePosition(Vec2 p) {
    Roll();
    S().mouse = p;
}
void Input::SetMouseButton(int b, bool down) {
    Roll();
    if (ValidButton(b)) Press(S().buttons[static_cast<std::size_t>(b)], down);
}

void Input::TouchDown(int id, Vec2 p) {
    Roll();
    for (Finger& f : S().fingers)
        if (f.active && !f.ending && f.touch.fingerId == id) return TouchMove(id, p);
    for (Finger& f : S().fingers) {
        if (f.active) continue;
        f = Finger{};
        f.active = true;
        f.touch = Touch{id, p, {0, 0}, Touch::Phase::Began};
        S().touchListDirty = true;
        return;
    }
}

void Input::TouchMove(int id, Vec2 p) {
    Roll();
    for (Finger& f : S().fingers) {
        if (!f.active || f.ending || f.touch.fingerId != id) continue;
        f.touch.deltaPosition += p - f.touch.position;
        f.touch.position = p;
        if (f.touch.phase == Touch::Phase::Stationary) f.touch.phase = Touch::Phase::Moved;
        S().touchListDirty = true;
        return;
    }
}

void Input::TouchUp(int id, Vec2 p, bool canceled) {
    Roll();
    for (Finger& f : S().fingers) {
        if (!f.active || f.ending || f.touch.fingerId != id) continue;
        f.touch.deltaPosition += p - f.touch.position;
        f.touch.position = p;
        f.touch.phase = canceled ? Touch::Phase::Canceled : Touch::Phase::Ended;
        f.ending = true;
        S().touchListDirty = true;
        return;
    }
}

Vec2 Input::stick() { return S().stick; }

void Input::SetStick(Vec2 axes) {
    // A pad that reports nonsense must not fling the hero.
    if (!std::isfinite(axes.x) || !std::isfinite(axes.y)) axes = {0, 0};
    S().stick = glm::clamp(axes, Vec2{-1, -1}, Vec2{1, 1});
}

void Input::AddText(std::string_view utf8) {
    Roll();
    S().text.append(utf8);
}

void Input::Reset() {
    S().frame = -1;
    S().keys.fill(0);
    S().buttons.fill(0);
    S().mouse = {0, 0};
    S().stick = {0, 0};
    S().fingers.fill(Finger{});
    S().touchCount = 0;
    S().touchListDirty = true;
    S().text.clear();
}

}  // namespace platform
