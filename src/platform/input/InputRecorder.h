// Writes what the player does, frame by frame, as an input script (see
// InputScript) that `--input-script` plays back: keys, the pointer while its
// button is down, fingers, the gamepad's stick, typed text, and taps on
// interface buttons as presses by their object paths. Numbers are written in
// their shortest exact form, so a replay feeds the very same values.
//
// Make it after the window's input driver: it reads Input once the driver has
// fed the frame. Focus presses by key are kept as the keys that made them.
#pragma once
#include <fstream>
#include <string>

#include "platform/engine/Math.h"

namespace platform {

class Button;

class InputRecorder {
public:
    InputRecorder(const std::string& path, const std::string& header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return static_cast<bool>(out_); }
    // The path a press by path finds the button under.
    static std::string PathOf(const Button& button);

private:
    void Capture();  // the input hook
    void OnClicked(Button& button);
    void Line(const std::string& step);

    std::ofstream out_;
    long long frame_ = 0;
    Vec2 stick_{0, 0};
};

}  // namespace platform
