// An on-screen log panel for trying the game services on a device: test code
// and debug buttons append lines with Log2, and in development builds F9
// shows or hides it. While it exists the screen never dims.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/input/KeyCode.h"

namespace platform {
class Text;
}  // namespace platform

class GPGVisualDebugger : public platform::Component {
public:
    static constexpr platform::KeyCode kToggleKey = platform::KeyCode::F9;

    static GPGVisualDebugger* instance() { return instance_.get(); }

    platform::Ref<platform::Text> text;        // the label the log is shown in
    platform::Ref<platform::GameObject> view;  // the panel shown and hidden

    void Log2(std::string_view msg);
    void Clear();
    void ToggleView();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    std::optional<std::string> stringBuilder_;  // made with the first line
    static inline platform::Ref<GPGVisualDebugger> instance_;
};
