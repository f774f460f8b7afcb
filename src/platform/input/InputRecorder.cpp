#include "platform/input/InputRecorder.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFocus.h"

namespace platform {

InputRecorder::InputRecorder(const std::string& path, const std::string& header)
    : out_(path, std::ios::trunc) {
    if (!out_) {
        Log::Error("cannot write the input recording {}", path);
        return;
    }
    out_ << header;
    Engine::Get().inputHooks.Add(Delegate<>::Bind<&InputRecorder::Capture>(this));
    Button::clicked.Add(Delegate<Button&>::Bind<&InputRecorder::OnClicked>(this));
}

InputRecorder::~InputRecorder() {
    Engine::Get().inputHooks.Remove(Delegate<>::Bind<&InputRecorder::Capture>(this));
    Button::clicked.Remove(Delegate<Button&>::Bind<&InputRecorder::OnClicked>(this));
}

std::string InputRecorder::PathOf(const Button& button) {
    std::string path;
    for (const Transform* t = button.transform(); t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

void InputRecorder::Line(const std::string& step) { out_ << '@' << frame_ << ' ' << step << '\n'; }

void InputRecorder::OnClicked(Button& button) {
    // A focus press comes back from its key on replay; recording it too would press twice.
    if (!UiFocus::pressing()) Line("press " + PathOf(button));
}

void InputRecorder::Capture() {
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        if (Input::GetKeyDown(key)) Line(fmt::format("key down {}", InputScript::KeyName(key)));
        if (Input::GetKeyUp(key)) Line(fmt::format("key up {}", InputScript::KeyName(key)));
    }
    // The pointer matters to the game only while its button is down (the joystick).
    const Vec2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0))
        Line(fmt::format("pointer down {} {}", p.x, p.y));
    else if (Input::GetMouseButton(0))
        Line(fmt::format("pointer move {} {}", p.x, p.y));
    if (Input::GetMouseButtonUp(0)) Line(fmt::format("pointer up {} {}", p.x, p.y));
    for (const Touch& t : Input::touches()) {
        const char* what = t.phase == Touch::Phase::Began                                        ? "down"
                           : t.phase == Touch::Phase::Moved                                      ? "move"
                           : t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled ? "up"
                                                                                                 : nullptr;
        if (what) Line(fmt::format("touch {} {} {} {}", what, t.fingerId, t.position.x, t.position.y));
    }
    if (Input::stick() != stick_) {
        stick_ = Input::stick();
        Line(fmt::format("stick {} {}", stick_.x, stick_.y));
    }
    if (const std::string& typed = Input::inputString();
        !typed.empty() && typed.find('\n') == std::string::npos)
        Line("type " + typed);
    ++frame_;
    out_.flush();  // a crash report keeps everything up to the crash
}

}  // namespace platform
