#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiPointer.h"

namespace platform {

namespace {
// Why a press on path would miss, or empty when it would click.
std::string_view Miss(std::string_view path, Button*& button) {
    button = nullptr;
    GameObject* go = GameObject::Find(path);
    if (!go || !go->activeInHierarchy()) return "no such button on screen";
    button = go->GetComponent<Button>();
    const UIRect* rect = go->GetComponent<UIRect>();
    if (!button || !rect) return "not a button";
    if (!button->IsInteractable()) return "the button takes no input now";
    if (UiPointer::HitTest(rect->ScreenRect().center()).control != button)
        return "something covers the button";
    return {};
}
}  // namespace

ScriptedInput::ScriptedInput() { Engine::Get().inputHooks.Add(Delegate<>::Bind<&ScriptedInput::Feed>(this)); }

ScriptedInput::~ScriptedInput() {
    Engine::Get().inputHooks.Remove(Delegate<>::Bind<&ScriptedInput::Feed>(this));
}

ScriptedInput& ScriptedInput::Queue(Kind kind, Vec2 pos, bool down, int finger, KeyCode key,
                                    std::string text) {
    // Steps queued after the script has been running start no earlier than now.
    cursor_ = std::max(cursor_, fed_);
    Step s;
    s.frame = cursor_;
    s.kind = kind;
    s.key = key;
    s.down = down;
    s.finger = finger;
    s.pos = pos;
    s.text = std::move(text);
    // Steps stay in frame order: a step for an earlier frame never queues
    // behind one for a later frame, because the cursor only moves forward.
    steps_.push_back(std::move(s));
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    cursor_ = std::max(cursor_, fed_) + std::max(frames, 0);
    return *this;
}

ScriptedInput& ScriptedInput::At(long long frame) {
    cursor_ = std::max({cursor_, fed_, frame});
    return *this;
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode k) { return Queue(Kind::Key, {0, 0}, true, 0, k); }
ScriptedInput& ScriptedInput::KeyUp(KeyCode k) { return Queue(Kind::Key, {0, 0}, false, 0, k); }
ScriptedInput& ScriptedInput::Tap(KeyCode k) { return KeyDown(k).Wait().KeyUp(k); }

ScriptedInput& ScriptedInput::PointerDown(Vec2 p) {
    return Queue(Kind::PointerMove, p).Queue(Kind::PointerButton, p, true);
}
ScriptedInput& ScriptedInput::PointerMove(Vec2 p) { return Queue(Kind::PointerMove, p); }
ScriptedInput& ScriptedInput::PointerUp(Vec2 p) {
    return Queue(Kind::PointerMove, p).Queue(Kind::PointerButton, p, false);
}

ScriptedInput& ScriptedInput::Drag(Vec2 from, Vec2 to, int frames) {
    PointerDown(from);
    const int n = std::max(frames, 1);
    for (int i = 1; i <= n; ++i) Wait().PointerMove(from + (to - from) * (static_cast<float>(i) / n));
    return *this;
}

ScriptedInput& ScriptedInput::TouchDown(int finger, Vec2 p) {
    return Queue(Kind::TouchDown, p, true, finger);
}
ScriptedInput& ScriptedInput::TouchMove(int finger, Vec2 p) {
    return Queue(Kind::TouchMove, p, true, finger);
}
ScriptedInput& ScriptedInput::TouchUp(int finger, Vec2 p) { return Queue(Kind::TouchUp, p, false, finger); }

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    return Queue(Kind::Text, {0, 0}, false, 0, KeyCode::None, std::move(utf8));
}

ScriptedInput& ScriptedInput::Stick(Vec2 axes) { return Queue(Kind::Stick, axes); }

ScriptedInput& ScriptedInput::Press(std::string path) {
    return Queue(Kind::Press, {0, 0}, false, 0, KeyCode::None, std::move(path));
}

ScriptedInput& ScriptedInput::Screenshot(std::string file) {
    return Queue(Kind::Screenshot, {0, 0}, false, 0, KeyCode::None, std::move(file));
}

bool ScriptedInput::CanPress(std::string_view path) {
    Button* button = nullptr;
    return Miss(path, button).empty();
}

bool ScriptedInput::PressNow(std::string_view path) {
    Button* button = nullptr;
    if (const std::string_view why = Miss(path, button); !why.empty()) {
        Log::Warning("input script: press on \"{}\" missed: {}", path, why);
        return false;
    }
    return button->Click();
}

std::string ScriptedInput::TakeScreenshotRequest() { return std::exchange(screenshotRequest_, {}); }

void ScriptedInput::Key(KeyCode key, bool down) {
    // While a field is focused its editing keys are its own, and only Esc
    // reaches the game, as from the keyboard.
    if (down && ui_.EditKey(key)) return;
    if (ui_.editing() && key != KeyCode::Escape) return;
    Input::SetKey(key, down);
}

void ScriptedInput::Text(const std::string& utf8) {
    ui_.Type(utf8);
    Input::AddText(utf8);
}

void ScriptedInput::PointerButton(Vec2 p, bool down) {
    if (down) {
        pointerToGame_ = !ui_.Press(UiPointer::kMouse, p);
        if (pointerToGame_) Input::SetMouseButton(0, true);
        return;
    }
    if (pointerToGame_ || !ui_.Owns(UiPointer::kMouse))
        Input::SetMouseButton(0, false);
    else
        ui_.Release(UiPointer::kMouse, p);
    pointerToGame_ = false;
}

void ScriptedInput::Touch(Kind kind, int finger, Vec2 p) {
    const bool held = finger >= 0 && finger < kUiFingers;
    bool* toGame = held ? &fingerToGame_[static_cast<std::size_t>(finger)] : nullptr;
    if (kind == Kind::TouchDown && toGame) *toGame = !ui_.Press(finger, p);
    if (!toGame || *toGame || !ui_.Owns(finger)) {
        if (kind == Kind::TouchDown)
            Input::TouchDown(finger, p);
        else if (kind == Kind::TouchMove)
            Input::TouchMove(finger, p);
        else
            Input::TouchUp(finger, p);
        return;
    }
    if (kind == Kind::TouchMove)
        ui_.Move(finger, p);
    else if (kind == Kind::TouchUp)
        ui_.Release(finger, p);
}

void ScriptedInput::Feed() {
    while (!steps_.empty() && steps_.front().frame <= fed_) {
        const Step& s = steps_.front();
        switch (s.kind) {
            case Kind::Key:
                Key(s.key, s.down);
                break;
            case Kind::PointerButton:
                PointerButton(s.pos, s.down);
                break;
            case Kind::PointerMove:
                Input::SetMousePosition(s.pos);
                ui_.Move(UiPointer::kMouse, s.pos);
                break;
            case Kind::TouchDown:
            case Kind::TouchMove:
            case Kind::TouchUp:
                Touch(s.kind, s.finger, s.pos);
                break;
            case Kind::Text:
                Text(s.text);
                break;
            case Kind::Stick:
                Input::SetStick(s.pos);
                break;
            case Kind::Press:
                PressNow(s.text);
                break;
            case Kind::Screenshot:
                screenshotRequest_ = s.text;
                break;
        }
        steps_.pop_front();
    }
    ++fed_;
}

}  // namespace platform
